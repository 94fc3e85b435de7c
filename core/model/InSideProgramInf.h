// InSideProgramInf.h - program unit records (the outer program or one internal program) of
// both flavours: CQVRNXInSideProgramInf and CQVRNXInSideProgramInfCopyWord.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/model/InSideProgramInfFields.h"
#include "core/model/LineInf.h"
#include "core/model/LineInfCopyWord.h"
#include "core/model/LineList.h"

namespace qvrnx {

// A program unit with its lines in ascending line order (COUNT-file order for line keys). The
// lines are held by value: a COUNT file may bring millions of them.
template <class LineT>
class BasicInSideProgramInf : public InSideProgramInfFields {
  public:
    using Line = LineT;
    using Lines = LineList<Line>;
    using Position = typename Lines::Position;

    int32_t GetLineCount() const { return lines_.Count(); }
    void SetLineCount(int32_t count) { lines_.SetCount(count); }

    // Appends at the tail; `loading` leaves the stored count alone.
    Line& AddLine(Line line, bool loading = false) { return lines_.Add(std::move(line), loading); }
    // Inserts before `position` and counts the line; returns the new line's position.
    Position InsertLineBefore(Position position, Line line) {
        return lines_.InsertBefore(position, std::move(line));
    }
    // Drops the line at `position`; returns the following position.
    Position RemoveLineAt(Position position) { return lines_.RemoveAt(position); }
    void RemoveAllLines() { lines_.RemoveAll(); }

    Position GetHeadPosition() { return lines_.HeadPosition(); }
    Position GetTailPosition() { return lines_.TailPosition(); }
    bool IsEnd(Position position) const { return lines_.IsEnd(position); }
    Line& GetNext(Position& position) { return lines_.GetNext(position); }
    Line& GetPrev(Position& position) { return lines_.GetPrev(position); }
    bool IsEmpty() const { return lines_.IsEmpty(); }
    const typename Lines::List& GetLines() const { return lines_.Items(); }

  protected:
    BasicInSideProgramInf(std::u16string_view unitName, int32_t procedureDivisionLine)
        : InSideProgramInfFields(unitName, procedureDivisionLine) {}
    ~BasicInSideProgramInf() = default;
    BasicInSideProgramInf(BasicInSideProgramInf&&) = default;
    BasicInSideProgramInf& operator=(BasicInSideProgramInf&&) = default;

  private:
    Lines lines_;
};

class CQVRNXInSideProgramInf final : public BasicInSideProgramInf<CQVRNXLineInf> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXInSideProgramInf";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = false;

    explicit CQVRNXInSideProgramInf(std::u16string_view unitName = {},
                                    int32_t procedureDivisionLine = 0)
        : BasicInSideProgramInf(unitName, procedureDivisionLine) {}

    static std::unique_ptr<CQVRNXInSideProgramInf> Create() {
        return std::make_unique<CQVRNXInSideProgramInf>();
    }
};

class CQVRNXInSideProgramInfCopyWord final : public BasicInSideProgramInf<CQVRNXLineInfCopyWord> {
  public:
    static constexpr std::string_view kClassName = "CQVRNXInSideProgramInfCopyWord";
    static constexpr uint16_t kSchema = 1;
    static constexpr bool kVersionable = false;

    explicit CQVRNXInSideProgramInfCopyWord(std::u16string_view unitName = {},
                                            int32_t procedureDivisionLine = 0)
        : BasicInSideProgramInf(unitName, procedureDivisionLine) {}

    static std::unique_ptr<CQVRNXInSideProgramInfCopyWord> Create() {
        return std::make_unique<CQVRNXInSideProgramInfCopyWord>();
    }
};

}  // namespace qvrnx
