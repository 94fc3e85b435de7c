// Locations.h - the location numbers of the steps that can fail, printed as "Line = %d" in the
// "Windows API failed." messages. Each number names one step; the call that failed is printed
// beside it.
#pragma once

namespace aclmend {

// Inspecting the object (aclmendmd steps 5 and 6).
inline constexpr int kLocationOpenObject = 101;  // openat(): the object, without following a link
inline constexpr int kLocationStatObject = 102;  // fstat(): file or folder
inline constexpr int kLocationOpenKey = 111;     // open(): the key folder, for reading
// Reading the access lists (rewrite step 2).
inline constexpr int kLocationReadAccessAcl = 201;
inline constexpr int kLocationReadAccessEntry = 202;
inline constexpr int kLocationReadDefaultAcl = 203;
inline constexpr int kLocationReadDefaultEntry = 204;
// Making the new lists (rewrite step 4).
inline constexpr int kLocationBuildAccessAcl = 301;
inline constexpr int kLocationCheckAccessAcl = 302;
inline constexpr int kLocationBuildDefaultAcl = 303;
inline constexpr int kLocationCheckDefaultAcl = 304;
// Writing them back (rewrite step 5).
inline constexpr int kLocationWriteAccessAcl = 401;
inline constexpr int kLocationWriteDefaultAcl = 402;
// The walks.
inline constexpr int kLocationOpenFolder = 501;   // openat(): a folder or key, to list it
inline constexpr int kLocationListFolder = 502;   // readdir(), fstatat()
inline constexpr int kLocationPathTooLong = 503;  // the path does not fit ACLMENDMD_PATH_SIZE

}  // namespace aclmend
