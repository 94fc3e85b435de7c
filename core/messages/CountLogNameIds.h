// CountLogNameIds.h - names for the texts that COUNTLOG file names end in.
//
// Every message library holds both texts under these ids, so they mean the same in every
// program: 20258 in each library's own source, 20357 in catalogue/form_texts.txt or, for a
// library without the form texts, in its own source.
#pragma once

namespace qvrnx::msg {

// ".clg" and the COPY-phrase companion's "___COPY.clg".
inline constexpr int kCountLogExtension = 20258;
inline constexpr int kCopyCountLogSuffix = 20357;

}  // namespace qvrnx::msg
