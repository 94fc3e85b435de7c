// GuiSettings.h - the settings that the document reads at start-up: folders, outside programs
// and the encodings of the three kinds of files.
#pragma once

#include <cstdint>
#include <string>

#include "core/text/TextEncoding.h"

namespace qvrnx::platform {
class SettingsStore;
}

namespace qvrnx {

struct GuiSettings {
    int32_t cobolCode = 0;   // COBOL sources: 0 Shift-JIS, 1 UTF-8
    int32_t countCode = 0;   // COUNT information files
    int32_t outputCode = 0;  // files the GUI writes
    std::u16string defaultFolder;
    std::u16string currentFolder;
    std::u16string exclusionEditor;
    std::u16string csvViewer;
    std::u16string workFolder;
};

// The values of the settings store, each missing, empty or unreadable one replaced by its
// default: the documents folder (else the process's current folder) for the current folder,
// the TEMP environment variable (else TMPDIR, else /tmp) for the work folder, empty programs
// and code 0.
GuiSettings ReadGuiSettings(const platform::SettingsStore& settings);

// The encoding that a code of the settings chooses: 0 Shift-JIS, any other value UTF-8.
inline TextEncoding EncodingOfCode(int32_t code) {
    return code != 0 ? TextEncoding::Utf8 : TextEncoding::ShiftJis;
}

}  // namespace qvrnx
