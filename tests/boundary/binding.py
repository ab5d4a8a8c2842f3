"""A binding that knows only the frame, and reads everything else from the exported description.

Records are dicts, a plain variant is its name, and one with fields is a (name, dict) pair.
"""

import ctypes
import io
import json
import re
import struct
from pathlib import Path

# By type: the struct format inside a buffer, and the C type at an entry.
SCALARS = {
    "bool": ("?", ctypes.c_int8),
    "u8": ("B", ctypes.c_uint8),
    "u16": ("H", ctypes.c_uint16),
    "u32": ("I", ctypes.c_uint32),
    "u64": ("Q", ctypes.c_uint64),
    "i32": ("i", ctypes.c_int32),
    "f32": ("f", ctypes.c_float),
    "f64": ("d", ctypes.c_double),
}


class Buffer(ctypes.Structure):
    _fields_ = [("capacity", ctypes.c_uint64), ("length", ctypes.c_uint64), ("data", ctypes.c_void_p)]


class Bytes(ctypes.Structure):
    _fields_ = [("length", ctypes.c_int32), ("data", ctypes.c_char_p)]


class Status(ctypes.Structure):
    _fields_ = [("code", ctypes.c_int8), ("error_buffer", Buffer)]


class DeclaredError(Exception):
    """Status 1, with the error's variant."""


class UnexpectedFailure(Exception):
    """Status 2, with its message."""


def split(type_):
    """The kind of a described type, and what that kind is applied to."""
    return next(iter(type_.items())) if isinstance(type_, dict) else (type_, None)


def symbol_of(operation):
    if operation["kind"] == "function":
        return f"func_{operation['name']}"
    return f"{operation['kind']}_{operation['object'].lower()}_{operation['name']}"


class Binding:
    def __init__(self, path):
        self.library = ctypes.CDLL(path)
        # The library's table of symbol names is plain text within its file.
        symbols = {name.decode() for name in re.findall(rb"BIND_TAVRO_INPUT_[A-Z0-9_]+", Path(path).read_bytes())}
        self.texts = {name: ctypes.string_at(self.library[name]) for name in symbols}
        self.items = [json.loads(text) for _, text in sorted(self.texts.items())]
        self.operations = {symbol_of(item): item for item in self.items if "arguments" in item}
        self.types = {item["name"]: item for item in self.items if "fields" in item or "variants" in item}

    def lower(self, type_, value):
        kind, inner = split(type_)
        if kind in SCALARS:
            return struct.pack(">" + SCALARS[kind][0], value)
        if kind == "string":
            return self.lower({"sequence": "u8"}, value.encode())
        if kind == "optional":
            return b"\0" if value is None else b"\1" + self.lower(inner, value)
        if kind == "sequence":
            return self.lower("i32", len(value)) + b"".join(self.lower(inner, element) for element in value)
        if kind == "map":
            entries = (self.lower("string", key) + self.lower(inner, mapped) for key, mapped in value.items())
            return self.lower("i32", len(value)) + b"".join(entries)
        if kind == "record":
            return b"".join(self.lower(field["type"], value[field["name"]]) for field in self.types[inner]["fields"])
        return self.lower("i32", [variant["name"] for variant in self.types[inner]["variants"]].index(value) + 1)

    def read(self, type_, stream):
        kind, inner = split(type_)
        if kind in SCALARS:
            form = ">" + SCALARS[kind][0]
            return struct.unpack(form, stream.read(struct.calcsize(form)))[0]
        if kind == "string":
            return bytes(self.read({"sequence": "u8"}, stream)).decode()
        if kind == "optional":
            return self.read(inner, stream) if self.read("bool", stream) else None
        if kind == "sequence":
            return [self.read(inner, stream) for _ in range(self.read("i32", stream))]
        if kind == "map":
            return {self.read("string", stream): self.read(inner, stream) for _ in range(self.read("i32", stream))}
        if kind == "record":
            return self.read_fields(self.types[inner], stream)
        variant = dict(enumerate(self.types[inner]["variants"], 1))[self.read("i32", stream)]
        return (variant["name"], self.read_fields(variant, stream)) if variant["fields"] else variant["name"]

    def read_fields(self, owner, stream):
        return {field["name"]: self.read(field["type"], stream) for field in owner["fields"]}

    def lift(self, type_, data):
        stream = io.BytesIO(data)
        value = self.read(type_, stream)
        assert not stream.read(), f"bytes are left after a {type_}"
        return value

    def entry(self, name, result, *arguments, error=None):
        function, status = self.library[name], Status()
        function.restype = result
        returned = function(*arguments, ctypes.byref(status))
        if status.code == 1:
            raise DeclaredError(self.lift({"enum": error}, self.take(status.error_buffer)))
        if status.code != 0:
            raise UnexpectedFailure(self.take(status.error_buffer).decode())
        return returned

    def buffer(self, data):
        return self.entry("abi_tavro_input_buffer_from_bytes", Buffer, Bytes(len(data), data))

    def take(self, buffer):
        data = ctypes.string_at(buffer.data, buffer.length)
        self.entry("abi_tavro_input_buffer_free", None, buffer)
        return data

    def argument(self, type_, value):
        """A value given as bytes is passed as the buffer's content, whatever the type."""
        kind, inner = split(type_)
        if kind in SCALARS:
            return SCALARS[kind][1](value)
        if kind == "object":  # The call takes a reference, so it gets one of its own.
            clone = f"bind_tavro_input_fn_clone_{inner.lower()}"
            return ctypes.c_uint64(self.entry(clone, ctypes.c_uint64, ctypes.c_uint64(value)))
        if isinstance(value, bytes):
            return self.buffer(value)
        return self.buffer(value.encode() if kind == "string" else self.lower(type_, value))

    def parameters(self, symbol):
        operation = self.operations[symbol]
        receiver = [{"name": "self", "type": {"object": operation["object"]}}] if operation["kind"] == "method" else []
        return receiver + operation["arguments"]

    def call(self, symbol, *values):
        returns, error = self.operations[symbol]["returns"], None
        if split(returns)[0] == "result":
            returns, error = returns["result"], returns["error"]
        kind = split(returns)[0]
        result = SCALARS[kind][1] if kind in SCALARS else {None: None, "object": ctypes.c_uint64}.get(kind, Buffer)

        arguments = [self.argument(p["type"], value) for p, value in zip(self.parameters(symbol), values, strict=True)]
        returned = self.entry(f"bind_tavro_input_fn_{symbol}", result, *arguments, error=error)
        if result is not Buffer:
            return returned
        return self.take(returned).decode() if kind == "string" else self.lift(returns, self.take(returned))

    def free(self, object_name, handle):
        self.entry(f"bind_tavro_input_fn_free_{object_name.lower()}", None, ctypes.c_uint64(handle))
