// ChildList.h - the owned children of a coverage record, kept beside their stored count.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <memory>

namespace qvrnx {

// Children stay in the order in which they were added. A position is a list iterator; it stays
// valid while other children are added or removed, and the end of the list stands for "no
// position" (past the tail when walking forward, before the head when walking backward).
//
// The stored count is kept apart from the list: it is the number that a COUNTLOG file holds
// and that drives loading. A normal add counts the child; an add while loading does not,
// because the count has just been read from the file.
template <class Child>
class ChildList {
  public:
    using List = std::list<std::unique_ptr<Child>>;
    using Position = typename List::iterator;

    int32_t Count() const { return count_; }
    void SetCount(int32_t count) { count_ = count; }

    // Appends `child` (not null) at the tail and returns it.
    Child* Add(std::unique_ptr<Child> child, bool loading) {
        Child* added = child.get();
        children_.push_back(std::move(child));
        if (!loading) {
            ++count_;
        }
        return added;
    }

    // Inserts `child` (not null) before `position` (the end position appends) and returns the
    // new child's position.
    Position InsertBefore(Position position, std::unique_ptr<Child> child) {
        Position inserted = children_.insert(position, std::move(child));
        ++count_;
        return inserted;
    }

    // Frees the child at `position` with everything below it; returns the following position.
    Position RemoveAt(Position position) {
        --count_;
        return children_.erase(position);
    }

    // Frees every child with everything below it.
    void RemoveAll() {
        children_.clear();
        count_ = 0;
    }

    Position HeadPosition() { return children_.begin(); }
    Position TailPosition() {
        return children_.empty() ? children_.end() : std::prev(children_.end());
    }
    bool IsEnd(Position position) const { return position == children_.end(); }

    // Returns the child at `position` and moves `position` to the next one.
    Child* GetNext(Position& position) {
        Child* child = position->get();
        ++position;
        return child;
    }

    // Returns the child at `position` and moves `position` to the previous one (the end
    // position when it was the head).
    Child* GetPrev(Position& position) {
        Child* child = position->get();
        position = position == children_.begin() ? children_.end() : std::prev(position);
        return child;
    }

    bool IsEmpty() const { return children_.empty(); }
    const List& Items() const { return children_; }

  private:
    List children_;
    int32_t count_ = 0;
};

}  // namespace qvrnx
