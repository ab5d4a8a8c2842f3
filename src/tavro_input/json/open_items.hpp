#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <vector>

namespace tavro_input::json {

/// The items of the arrays or objects still open while a text is parsed, innermost last. An item
/// waits here until its container closes and takes exactly the room it needs.
///
/// The items lie in blocks that never move, so a long container costs its items once while it is
/// read, never the copies of a growing array. The first block lies in this object, so an ordinary
/// message takes nothing from the heap; the others are kept for reuse until this object goes.
template <class Item>
class OpenItems {
public:
    OpenItems() = default;
    OpenItems(const OpenItems&) = delete;
    OpenItems& operator=(const OpenItems&) = delete;

    /// A new item at the top, to be filled in place: later items never move it.
    Item& add() {
        if (top_ == end_) enter(top_block_ + 1);
        return *std::construct_at(top_++);
    }

    /// Copies the last `count` items to `out`, and drops them here.
    void move_last(std::size_t count, Item* out) {
        const auto in_top_block = static_cast<std::size_t>(top_ - (end_ - block_size));
        if (count <= in_top_block) {
            std::uninitialized_copy_n(top_ - count, count, out);
            top_ -= count;
            return;
        }
        const std::size_t first = top_block_ * block_size + in_top_block - count;
        for (std::size_t at = first; at < first + count;) {
            const std::size_t offset = at % block_size;
            const std::size_t step = std::min(first + count - at, block_size - offset);
            out = std::uninitialized_copy_n(block(at / block_size) + offset, step, out);
            at += step;
        }
        enter(first / block_size);
        top_ += first % block_size;
    }

private:
    static constexpr std::size_t block_size = 128;

    /// The block `index`, made when it is first needed.
    Item* block(std::size_t index) {
        if (index == 0) return reinterpret_cast<Item*>(first_block_.data());
        if (index > more_blocks_.size()) more_blocks_.push_back(std::make_unique_for_overwrite<Block>());
        return more_blocks_[index - 1]->data();
    }

    void enter(std::size_t index) {
        top_block_ = index;
        top_ = block(index);
        end_ = top_ + block_size;
    }

    using Block = std::array<Item, block_size>;

    alignas(Item) std::array<std::byte, sizeof(Block)> first_block_;  ///< Raw, so that a parse need not clear it.
    std::vector<std::unique_ptr<Block>> more_blocks_;
    Item* top_ = reinterpret_cast<Item*>(first_block_.data());  ///< Where the next item goes, unless it is `end_`.
    Item* end_ = top_ + block_size;
    std::size_t top_block_ = 0;
};

}  // namespace tavro_input::json
