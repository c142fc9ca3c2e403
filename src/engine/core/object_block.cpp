#include <map>
#include <utility>

#include "engine/core/object.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZY_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ZY_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ZY_POISON(address, size) ((void)(address), (void)(size))
#define ZY_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace zy {
namespace {

constexpr std::align_val_t ALIGNMENT{alignof(Object)};

struct Block {
    size_t bytes;
    int living = 0;  // objects made in it and not yet deleted
};

// By where each block starts. Objects are made and deleted on the main thread only.
std::map<const std::byte*, Block>& Blocks() {
    static auto& blocks = *new std::map<const std::byte*, Block>;
    return blocks;
}

// The block that holds this memory, if any.
std::map<const std::byte*, Block>::iterator BlockOf(const std::byte* memory) {
    auto& blocks = Blocks();
    auto after = blocks.upper_bound(memory);
    if (after == blocks.begin()) return blocks.end();
    const auto block = std::prev(after);
    return memory < block->first + block->second.bytes ? block : blocks.end();
}

}  // namespace

void* Object::operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }

void Object::operator delete(void* memory, std::align_val_t alignment) {
    const auto* place = static_cast<const std::byte*>(memory);
    const auto block = BlockOf(place);
    if (block == Blocks().end()) return ::operator delete(memory, alignment);
    // A deleted object's place stays out of reach of a sanitized build until the block goes.
    ZY_POISON(memory, sizeof(Object));
    if (--block->second.living > 0) return;
    auto* start = const_cast<std::byte*>(block->first);
    ZY_UNPOISON(start, block->second.bytes);
    ::operator delete(start, ALIGNMENT);
    Blocks().erase(block);
}

ObjectBlock::ObjectBlock(int count) {
    if (count < 2) return;
    const size_t bytes = static_cast<size_t>(count) * sizeof(Object);
    mStart = mNext = static_cast<std::byte*>(::operator new(bytes, ALIGNMENT));
    mEnd = mNext + bytes;
    mBlock = &Blocks().emplace(mStart, Block{bytes}).first->second;
}

// Once one object is in it, the block is theirs.
ObjectBlock::~ObjectBlock() {
    if (!mStart || mNext != mStart) return;
    Blocks().erase(mStart);
    ::operator delete(mStart, ALIGNMENT);
}

std::unique_ptr<Object> ObjectBlock::New() { return std::unique_ptr<Object>(new (*this) Object); }

void* Object::operator new(std::size_t size, std::align_val_t alignment, ObjectBlock& block) {
    if (block.mNext == block.mEnd) return ::operator new(size, alignment);
    ++static_cast<Block*>(block.mBlock)->living;
    return std::exchange(block.mNext, block.mNext + sizeof(Object));
}

// Only when an object's construction fails in its place: it is deleted as any other.
void Object::operator delete(void* memory, std::align_val_t alignment, ObjectBlock&) {
    Object::operator delete(memory, alignment);
}

size_t ObjectBlock::HeldBytes() {
    size_t bytes = 0;
    for (const auto& [start, block] : Blocks()) bytes += block.bytes;
    return bytes;
}

int ObjectBlock::CountIn(const Object& root) {
    int count = 1;
    for (const auto& child : root.mChildren) count += CountIn(*child);
    return count;
}

}  // namespace zy
