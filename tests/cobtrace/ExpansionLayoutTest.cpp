// ExpansionLayoutTest.cpp - COPY expansions numbered in the order the preprocessor met them,
// nested members included, from the text cobc 3.1 writes for cobc -E.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobtrace/ExpansionLayout.h"

namespace qvrnx::cobtrace {
namespace {

// NEST.cob copies OUTER at line 10 (OUTER copies INNER at its line 2) and INNER at line 11.
constexpr const char* kPreprocessed =
    "#line 1 \"NEST.cob\"\n"
    " IDENTIFICATION DIVISION.\n"
    " PROGRAM-ID. NEST.\n"
    " PROCEDURE DIVISION.\n"
    " \n"
    "#line 1 \"cpy/OUTER.cpy\"\n"
    " DISPLAY 'OUTER-1'\n"
    " \n"
    "#line 1 \"cpy/INNER.cpy\"\n"
    " DISPLAY 'INNER-1'\n"
    " DISPLAY 'INNER-2'\n"
    "#line 2 \"cpy/OUTER.cpy\"\n"
    "\n"
    " DISPLAY 'OUTER-3'\n"
    "#line 4 \"NEST.cob\"\n"
    "\n"
    " \n"
    "#line 1 \"cpy/INNER.cpy\"\n"
    " DISPLAY 'INNER-1'\n"
    " DISPLAY 'INNER-2'\n"
    "#line 5 \"NEST.cob\"\n"
    " GOBACK.\n";

struct Place {
    std::string file;
    int line;
    int expansion;
    bool operator==(const Place&) const = default;
};

TEST(ExpansionLayoutTest, NumbersNestedAndRepeatedCopies) {
    ExpansionLayout layout = ExpansionLayout::Parse(kPreprocessed);
    std::vector<Place> places;
    for (size_t position = 0; position < layout.PlaceCount(); ++position) {
        const SourcePlace& place = layout.PlaceAt(position);
        places.push_back(
            Place{layout.Files()[static_cast<size_t>(place.file)], place.line, place.expansion});
    }
    const std::vector<Place> expected = {
        {"NEST.cob", 1, 0},      {"NEST.cob", 2, 0},      {"NEST.cob", 3, 0},
        {"NEST.cob", 4, 0},      {"cpy/OUTER.cpy", 1, 1}, {"cpy/OUTER.cpy", 2, 1},
        {"cpy/INNER.cpy", 1, 2}, {"cpy/INNER.cpy", 2, 2}, {"cpy/OUTER.cpy", 2, 1},
        {"cpy/OUTER.cpy", 3, 1}, {"NEST.cob", 4, 0},      {"NEST.cob", 5, 0},
        {"cpy/INNER.cpy", 1, 3}, {"cpy/INNER.cpy", 2, 3}, {"NEST.cob", 5, 0},
    };
    EXPECT_EQ(places, expected);

    // The first place at or after the position, else the first of all.
    EXPECT_EQ(layout.Find("cpy/INNER.cpy", 2, 0), 7u);
    EXPECT_EQ(layout.Find("cpy/INNER.cpy", 2, 8), 13u);
    EXPECT_EQ(layout.Find("cpy/INNER.cpy", 2, 14), 7u);
    EXPECT_EQ(layout.Find("cpy/INNER.cpy", 3, 0), std::nullopt);
    EXPECT_EQ(layout.Find("OTHER.cpy", 1, 0), std::nullopt);
}

}  // namespace
}  // namespace qvrnx::cobtrace
