// ViewerRows.h - the source viewer's rows rendered from the coverage model: one row per line
// of each analysed program, coloured and bold by what ran.
#pragma once

namespace qvrnx {

class CTreeListView;
class ProgramCoverage;

// Row images of the viewer: a line, a selected line, an executed and an unexecuted statement.
inline constexpr int kImageLine = 0;
inline constexpr int kImageLineSelected = 1;
inline constexpr int kImageExecuted = 2;
inline constexpr int kImageUnexecuted = 3;

// Row kinds, which choose the colours: excluded, other line, executed, not executed.
inline constexpr int kKindExcluded = 0;
inline constexpr int kKindOther = 2;
inline constexpr int kKindExecuted = 4;
inline constexpr int kKindUnexecuted = 5;

// Appends the rows of every program of `coverage` in source order: column 0 the statement
// number, 1 the text (the first line of a program as its PROCEDURE DIVISION with the program
// name), 2 the run count (empty for a line without a statement), 3 the exclusion reason.
// Statements are bold: executed in kind 4, never executed in kind 5, excluded in kind 0; every
// other line stays kind 2. The run count and reason columns widen to show their texts whole.
void FillViewerRows(CTreeListView& view, const ProgramCoverage& coverage);

}  // namespace qvrnx
