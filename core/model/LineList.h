// LineList.h - the line records of a program unit, held by value beside their stored count.
#pragma once

#include <cstdint>
#include <iterator>
#include <list>
#include <utility>

#include "core/model/LineNodePool.h"

namespace qvrnx {

// Lines stay in the order in which they were added. Each line lives inside its list node, and
// the nodes come from the unit's own pool, so a line costs the size of its node and nothing
// more. A position is a list iterator; it, and any reference to a line, stays valid while
// other lines are added or removed, and the end of the list stands for "no position" (past the
// tail when walking forward, before the head when walking backward).
//
// The stored count is kept apart from the list: it is the number that a COUNTLOG file holds
// and that drives loading. A normal add counts the line; an add while loading does not,
// because the count has just been read from the file.
template <class Line>
class LineList {
  public:
    using List = std::list<Line, LineNodeAllocator<Line>>;
    using Position = typename List::iterator;

    int32_t Count() const { return count_; }
    void SetCount(int32_t count) { count_ = count; }

    // Appends `line` at the tail and returns the stored line.
    Line& Add(Line line, bool loading) {
        Line& added = lines_.emplace_back(std::move(line));
        if (!loading) {
            ++count_;
        }
        return added;
    }

    // Inserts `line` before `position` (the end position appends) and returns the new line's
    // position.
    Position InsertBefore(Position position, Line line) {
        Position inserted = lines_.insert(position, std::move(line));
        ++count_;
        return inserted;
    }

    // Drops the line at `position`; returns the following position.
    Position RemoveAt(Position position) {
        --count_;
        return lines_.erase(position);
    }

    // Drops every line and gives the pool's blocks back.
    void RemoveAll() {
        lines_ = List();
        count_ = 0;
    }

    Position HeadPosition() { return lines_.begin(); }
    Position TailPosition() { return lines_.empty() ? lines_.end() : std::prev(lines_.end()); }
    bool IsEnd(Position position) const { return position == lines_.end(); }

    // Returns the line at `position` and moves `position` to the next one.
    Line& GetNext(Position& position) { return *position++; }

    // Returns the line at `position` and moves `position` to the previous one (the end
    // position when it was the head).
    Line& GetPrev(Position& position) {
        Line& line = *position;
        position = position == lines_.begin() ? lines_.end() : std::prev(position);
        return line;
    }

    bool IsEmpty() const { return lines_.empty(); }
    const List& Items() const { return lines_; }

  private:
    List lines_;
    int32_t count_ = 0;
};

}  // namespace qvrnx
