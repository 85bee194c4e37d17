#pragma once

#include "engine/core/Event.h"
#include "engine/core/Fields.h"

/// The base of every save record: plain public fields, listed with FIELDS. A new format is a new class.
struct Save {};

/// What a save manager needs of a feature's registry.
class IRegistry : public Tracked {
public:
    /// Raised after every change to the record.
    Event<> OnChanged;
};
