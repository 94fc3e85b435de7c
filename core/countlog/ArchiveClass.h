// ArchiveClass.h - a record class as an archive knows it: name, schema and schema check.
#pragma once

#include <cstdint>
#include <string_view>

namespace qvrnx {

struct ArchiveClass {
    std::string_view name;
    uint16_t schema = 1;
    // True when a file must carry exactly `schema` for this class; otherwise any schema is
    // accepted (the class is versionable).
    bool checksSchema = false;

    // The archive description of a record class that declares kClassName, kSchema and
    // kVersionable.
    template <class Record>
    static constexpr ArchiveClass Of() {
        return ArchiveClass{Record::kClassName, Record::kSchema, !Record::kVersionable};
    }
};

}  // namespace qvrnx
