// LineNodePool.h - LineNodePool and LineNodeAllocator: the list nodes of one unit's lines, cut
// from blocks that the unit owns.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#define QVRNX_POOL_POISONING 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QVRNX_POOL_POISONING 1
#endif
#endif
#if defined(QVRNX_POOL_POISONING)
#include <sanitizer/asan_interface.h>
#endif

namespace qvrnx {

// Hands out equal-sized nodes from blocks that grow with the number of nodes in use; a freed
// node is reused by the next request. A line node (two links and a 12-byte line) then costs
// its own 32 bytes, where a heap allocation of its own would cost 48. The blocks are freed
// together with the pool.
//
// Under AddressSanitizer, nodes that are not handed out stay poisoned, so a use after a line
// was removed is still reported.
class LineNodePool {
  public:
    LineNodePool(std::size_t nodeSize, std::size_t nodeAlign)
        : nodeSize_(RoundUp(std::max(nodeSize, sizeof(void*)), nodeAlign)),
          nodeAlign_(std::max(nodeAlign, alignof(void*))) {}
    LineNodePool(const LineNodePool&) = delete;
    LineNodePool& operator=(const LineNodePool&) = delete;
    ~LineNodePool() {
        for (const Block& block : blocks_) {
            Unpoison(block.bytes, block.size);
            ::operator delete(block.bytes, std::align_val_t(nodeAlign_));
        }
    }

    std::size_t NodeSize() const { return nodeSize_; }

    void* Allocate() {
        void* node = freed_;
        if (node != nullptr) {
            Unpoison(node, nodeSize_);
            freed_ = *static_cast<void**>(node);
        } else {
            if (unusedNodes_ == 0) {
                AddBlock();
            }
            node = nextUnused_;
            nextUnused_ += nodeSize_;
            --unusedNodes_;
        }
        Unpoison(node, nodeSize_);
        return node;
    }

    // A released node holds the link to the next released one.
    void Release(void* node) {
        *static_cast<void**>(node) = freed_;
        freed_ = node;
        Poison(node, nodeSize_);
    }

  private:
    static constexpr std::size_t kFirstBlockNodes = 16;
    static constexpr std::size_t kLargestBlockNodes = 4096;

    struct Block {
        std::byte* bytes;
        std::size_t size;
    };

    static std::size_t RoundUp(std::size_t size, std::size_t align) {
        return (size + align - 1) / align * align;
    }

    void AddBlock() {
        const std::size_t size = blockNodes_ * nodeSize_;
        blocks_.reserve(blocks_.size() + 1);
        auto* bytes = static_cast<std::byte*>(::operator new(size, std::align_val_t(nodeAlign_)));
        blocks_.push_back({bytes, size});
        Poison(bytes, size);
        nextUnused_ = bytes;
        unusedNodes_ = blockNodes_;
        if (blockNodes_ < kLargestBlockNodes) {
            blockNodes_ *= 2;
        }
    }

    static void Poison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#if defined(QVRNX_POOL_POISONING)
        ASAN_POISON_MEMORY_REGION(at, size);
#endif
    }

    static void Unpoison([[maybe_unused]] void* at, [[maybe_unused]] std::size_t size) {
#if defined(QVRNX_POOL_POISONING)
        ASAN_UNPOISON_MEMORY_REGION(at, size);
#endif
    }

    std::size_t nodeSize_;
    std::size_t nodeAlign_;
    std::vector<Block> blocks_;
    void* freed_ = nullptr;
    std::byte* nextUnused_ = nullptr;
    std::size_t unusedNodes_ = 0;
    std::size_t blockNodes_ = kFirstBlockNodes;
};

// The allocator of a line list. The pool is made at the first single-node request and shared
// by the copies of the allocator, so a list that is moved keeps its nodes' pool alive; a copied
// list starts a pool of its own. Requests for more than one object go to the heap.
template <class T>
class LineNodeAllocator {
  public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    LineNodeAllocator() = default;
    LineNodeAllocator(const LineNodeAllocator&) = default;
    LineNodeAllocator& operator=(const LineNodeAllocator&) = default;
    template <class U>
    LineNodeAllocator(const LineNodeAllocator<U>& other) : pool_(other.pool_) {}

    T* allocate(std::size_t n) {
        if (n != 1) {
            return std::allocator<T>().allocate(n);
        }
        if (pool_ == nullptr) {
            pool_ = std::make_shared<LineNodePool>(sizeof(T), alignof(T));
        }
        return static_cast<T*>(pool_->Allocate());
    }

    void deallocate(T* object, std::size_t n) {
        if (n != 1) {
            std::allocator<T>().deallocate(object, n);
            return;
        }
        pool_->Release(object);
    }

    LineNodeAllocator select_on_container_copy_construction() const { return {}; }

    template <class U>
    bool operator==(const LineNodeAllocator<U>& other) const {
        return pool_ == other.pool_;
    }

  private:
    template <class U>
    friend class LineNodeAllocator;

    std::shared_ptr<LineNodePool> pool_;
};

}  // namespace qvrnx
