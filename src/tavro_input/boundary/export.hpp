#pragma once

// One line in exports/ gives a declaration all its symbols: entry, description item and checksum.
// Only the preprocessor can make a symbol's name, and it cannot change case, so a line spells its
// name twice. Each line stands in a namespace that defines `module_path`.

#include <tavro_input_abi.h>

#include <tavro_input/boundary/call_frame.hpp>
#include <tavro_input/boundary/description.hpp>

/// The arguments after `doc` name the operation's parameters.
#define TAVRO_EXPORT_FUNCTION(name, NAME, doc, ...) \
    TAVRO_OPERATION(                                \
        func_##name, FUNC_##NAME, &::tavro_input::name, ("function", module_path, "", #name), doc, __VA_ARGS__)

#define TAVRO_EXPORT_CONSTRUCTOR(object, name, OBJECT_NAME, operation, doc, ...)         \
    TAVRO_OPERATION(constructor_##object##_##name, CONSTRUCTOR_##OBJECT_NAME, operation, \
                    ("constructor", module_path, object_name_##object, #name), doc, __VA_ARGS__)

#define TAVRO_EXPORT_METHOD(object, name, OBJECT_NAME, operation, doc, ...)    \
    TAVRO_OPERATION(method_##object##_##name, METHOD_##OBJECT_NAME, operation, \
                    ("method", module_path, object_name_##object, #name), doc, self __VA_OPT__(, __VA_ARGS__))

/// Must stand before the object's constructors and methods.
#define TAVRO_EXPORT_OBJECT(Type, object, OBJECT)                             \
    constexpr std::string_view object_name_##object = declaration<Type>.name; \
    TAVRO_ENTRY(clone_##object, &object_clone<Type>, self)                    \
    TAVRO_ENTRY(free_##object, &object_free<Type>, self)                      \
    TAVRO_TYPE(Type, OBJECT_##OBJECT)

#define TAVRO_EXPORT_RECORD(Type, TYPE) TAVRO_TYPE(Type, RECORD_##TYPE)
#define TAVRO_EXPORT_ENUM(Type, TYPE) TAVRO_TYPE(Type, ENUM_##TYPE)
#define TAVRO_EXPORT_ERROR(Type, TYPE) TAVRO_TYPE(Type, ERROR_##TYPE)

// What the lines above are made of.

#define TAVRO_ITEM(SYMBOL, ...) \
    TAVRO_INPUT_API constexpr auto BIND_TAVRO_INPUT_##SYMBOL = constant_object([](ConstantJson& item) { __VA_ARGS__; })

#define TAVRO_TYPE(Type, SYMBOL) TAVRO_ITEM(SYMBOL, describe_declared<Type>(item, module_path))

#define TAVRO_OPERATION(symbol, SYMBOL, operation, head, doc, ...)                                                     \
    TAVRO_ITEM(SYMBOL, describe_operation<operation>(item, {TAVRO_UNWRAP head, #__VA_ARGS__, doc}));                   \
    TAVRO_ENTRY(symbol, operation, __VA_ARGS__)                                                                        \
    TAVRO_INPUT_API std::uint16_t bind_tavro_input_checksum_##symbol() { return checksum(BIND_TAVRO_INPUT_##SYMBOL); } \
    static_assert(true, "takes the line's semicolon")

#define TAVRO_ENTRY(symbol, operation, ...)                                           \
    TAVRO_INPUT_API RawResult<operation> bind_tavro_input_fn_##symbol(                \
        __VA_OPT__(TAVRO_ARGUMENT_0(operation, __VA_ARGS__)) FfiCallStatus* status) { \
        return call<operation>(status, #__VA_ARGS__ __VA_OPT__(, __VA_ARGS__));       \
    }

#define TAVRO_UNWRAP(...) __VA_ARGS__

// A C parameter for each name, with its type from the operation's signature.
#define TAVRO_ARGUMENT_0(op, name, ...) RawArgument<op, 0> name, __VA_OPT__(TAVRO_ARGUMENT_1(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_1(op, name, ...) RawArgument<op, 1> name, __VA_OPT__(TAVRO_ARGUMENT_2(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_2(op, name, ...) RawArgument<op, 2> name, __VA_OPT__(TAVRO_ARGUMENT_3(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_3(op, name, ...) RawArgument<op, 3> name, __VA_OPT__(TAVRO_ARGUMENT_4(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_4(op, name, ...) RawArgument<op, 4> name, __VA_OPT__(TAVRO_ARGUMENT_5(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_5(op, name, ...) RawArgument<op, 5> name, __VA_OPT__(TAVRO_ARGUMENT_6(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_6(op, name, ...) RawArgument<op, 6> name, __VA_OPT__(TAVRO_ARGUMENT_7(op, __VA_ARGS__))
#define TAVRO_ARGUMENT_7(op, name) RawArgument<op, 7> name,
