#include <tavro_input/json/document.hpp>

#include <tavro_input/json/open_items.hpp>
#include <tavro_input/json/scanner.hpp>

#include <concepts>
#include <cstddef>

namespace tavro_input::json {
namespace {

/// How an array or an object ends, and what is said when it does not.
struct Container {
    char closer;
    const char* early_end;
    const char* no_separator;
};

constexpr Container array{']', "EOF while parsing a list", "expected `,` or `]`"};
constexpr Container object{'}', "EOF while parsing an object", "expected `,` or `}`"};

/// The grammar, by recursive descent. Every step returns false once the scanner holds a failure.
class Parser {
public:
    Parser(std::string_view text, std::size_t deepest, std::pmr::memory_resource& arena) :
        scanner_(text, arena), allocator_(&arena), deepest_(deepest) {}

    std::expected<Value, Error> parse_text() {
        Value root;
        if (parse_value(root, 0) && (!scanner_.skip_blanks() || scanner_.fail("trailing characters"))) return root;
        return std::unexpected(scanner_.failure());
    }

private:
    bool parse_value(Value& value, std::size_t depth) {
        if (scanner_.at_blank_or_end() && !scanner_.skip_blanks()) return scanner_.fail(early_end_of_value);
        switch (scanner_.peek()) {
            case '[': return parse_container<Value>(array, value, depth + 1);
            case '{': return parse_container<Member>(object, value, depth + 1);
            default: return scanner_.scan_scalar(value);
        }
    }

    bool parse_item(Value& element, std::size_t depth) { return parse_value(element, depth); }

    bool parse_item(Member& member, std::size_t depth) {
        if (scanner_.peek() != '"') return scanner_.fail("key must be a string");
        if (!scanner_.scan_string(member.name)) return false;
        if (scanner_.at_blank_or_end() && !scanner_.skip_blanks()) return scanner_.fail(object.early_end);
        if (!scanner_.take(':')) return scanner_.fail("expected `:`");
        return parse_value(member.value, depth);
    }

    /// Gathers the items among the open ones, and gives them exactly their room once the container closes.
    template <class Item>
    bool parse_container(const Container& container, Value& value, std::size_t depth) {
        if (depth > deepest_) return scanner_.fail("recursion limit exceeded");
        scanner_.advance();
        if (scanner_.at_blank_or_end() && !scanner_.skip_blanks()) return scanner_.fail(container.early_end);

        OpenItems<Item>& open = open_items<Item>();
        std::size_t count = 0;
        while (!scanner_.take(container.closer)) {
            if (count > 0 && !parse_separator(container)) return false;
            ++count;
            if (!parse_item(open.add(), depth)) return false;
            if (scanner_.at_blank_or_end() && !scanner_.skip_blanks()) return scanner_.fail(container.early_end);
        }
        Item* const room = count == 0 ? nullptr : room_for<Item>(count);
        open.move_last(count, room);
        value = Value(room, count);
        return true;
    }

    bool parse_separator(const Container& container) {
        if (!scanner_.take(',')) return scanner_.fail(container.no_separator);
        if (scanner_.at_blank_or_end() && !scanner_.skip_blanks()) return scanner_.fail(early_end_of_value);
        return scanner_.peek() != container.closer || scanner_.fail("trailing comma");
    }

    /// Room for `count` items. A small container takes it from a block of the arena, since the arena's
    /// own `allocate` is a virtual call that costs more than the rest of closing it.
    template <class Item>
    Item* room_for(std::size_t count) {
        static_assert(sizeof(Item) % alignof(std::max_align_t) == 0, "Each item leaves the next one aligned.");
        const std::size_t bytes = count * sizeof(Item);
        if (bytes > block_size / 4) return allocator_.allocate_object<Item>(count);
        if (bytes > static_cast<std::size_t>(block_end_ - block_next_)) {
            block_next_ = static_cast<std::byte*>(allocator_.allocate_bytes(block_size, alignof(std::max_align_t)));
            block_end_ = block_next_ + block_size;
        }
        auto* const room = reinterpret_cast<Item*>(block_next_);
        block_next_ += bytes;
        return room;
    }

    template <class Item>
    OpenItems<Item>& open_items() {
        if constexpr (std::same_as<Item, Value>) {
            return open_elements_;
        } else {
            return open_members_;
        }
    }

    Scanner scanner_;
    std::pmr::polymorphic_allocator<> allocator_;
    std::size_t deepest_;
    static constexpr std::size_t block_size = 2048;
    std::byte* block_next_ = nullptr;  ///< The free room of the block, up to `block_end_`.
    std::byte* block_end_ = nullptr;
    OpenItems<Value> open_elements_;
    OpenItems<Member> open_members_;
};

}  // namespace

std::expected<Value, Error> Document::parse(std::string_view text, std::size_t deepest) {
    return Parser(text, deepest, arena_).parse_text();
}

}  // namespace tavro_input::json
