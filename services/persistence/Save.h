#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

/// The base of every save record: plain public fields, listed with FIELDS. A new format is a new class.
struct Save {};

/// Reads a record field by field. A value that cannot be read takes its default, unless the rest of the record says
/// what it must be: a record that knows has `void Mend(const JsonFaults&)`, which is given what took its default.
/// `cut` names where the text ended too soon, if it did: the value there took its default too.
template <class Record>
JsonFaults ReadRecord(const Json& json, Record& record, const std::optional<JsonError>& cut = {}) {
    JsonFaults faults;
    FromJsonFieldByField(json, record, faults);
    if (cut) faults.unreadable.push_back(*cut), faults.cutShort = true;
    if constexpr (requires { record.Mend(faults); }) record.Mend(faults);
    return faults;
}

/// Reads a stored text into a record. A text that ends too soon, as a disk that failed while it wrote leaves it, keeps
/// every value that comes before the end. Throws JsonError for a text that holds no record at all.
template <class Record>
JsonFaults ReadStoredRecord(std::string_view text, Record& record) {
    std::optional<JsonError> cut;
    const Json json = Json::ParseAsFarAsItGoes(text, cut);
    if (!json.isObject()) throw JsonError("expected an object");
    return ReadRecord(json, record, cut);
}

/// What a save manager needs of a feature's registry.
class IRegistry : public Tracked {
public:
    /// Raised after every change to the record.
    Event<> OnChanged;
};

/// The version of a save format.
struct SaveVersion {
    int Major = 0, Minor = 0, Revision = 0;

    FIELDS(Major, Minor, Revision)

    std::string ToString() const {
        return std::to_string(Major) + "." + std::to_string(Minor) + "." + std::to_string(Revision);
    }
};

/// A record of the save format's version.
struct AppInfoSave : Save {
    SaveVersion Version;

    FIELDS(Version)
};
