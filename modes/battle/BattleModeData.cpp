/*
 * Looks up and draws random data for battle mode: team colours, flags, emoji faces and pseudonyms.
 * Names and flags go through Draw, which handles duplicates and short pools; flag entries are then
 * resolved to sprites, either built in or read from a folder.
 */
#include "modes/battle/BattleModeData.h"

#include <filesystem>

#include "foundation/utilities/ExtensionMethodsList.h"

using ExtensionMethodsList::GetRandomValue;

namespace {
using Entries = std::vector<std::string>;

// The list must not be empty. The entry is removed, so repeated calls on one list never pick the
// same place twice.
std::string TakeRandom(Entries& entries) {
    const auto place = entries.begin() + Random::Range(0, int(entries.size()));
    std::string taken = std::move(*place);
    entries.erase(place);
    return taken;
}

// Works on its own copy, so the pool keeps its entries. Five draws without duplicates from three
// entries fall back to allowing them, whereas an empty pool yields nothing.
Entries Draw(Entries entries, std::string_view poolName, int count, bool allowDuplicates,
             const std::function<std::string()>& drawAny) {
    Entries drawn;
    if (entries.empty()) return drawn;
    if (!allowDuplicates && int(entries.size()) < count) {
        Log::Info("Not enough element in {} to have no duplicate", poolName);
        allowDuplicates = true;
    }
    for (int i = 0; i < count; ++i) drawn.push_back(allowDuplicates ? drawAny() : TakeRandom(entries));
    return drawn;
}
} // namespace

Color BattleModePlayerColorData::GetColor(BuildingTeam team) const {
    const auto entry = std::ranges::find(enemiesColorDescription, team, &PlayerDescriptionColor::team);
    return entry == enemiesColorDescription.end() ? Color{0, 0, 0, 0} : entry->color;
}

Sprite FlagPool::At(int index) const {
    if (_flags.empty()) return {};
    // An index outside the list falls back to the first flag.
    return SpriteOf(_flags[index >= 0 && index < int(_flags.size()) ? size_t(index) : 0]);
}

Sprite FlagPool::SpriteOf(const std::string& entry) const {
    if (Sprite::Exists(entry)) return entry;
    const std::string path = folder + "/" + entry + ".png";
    // With the error code, a failed lookup counts as a missing file instead of throwing.
    std::error_code error;
    return std::filesystem::exists(path, error) ? Sprite::FromFile(path) : Sprite("battle/flag");
}

std::string PseudoPool::GetRandomString(int minLength, int maxLength) const {
    if (maxLength == -1 || maxLength >= minLength) {
        for (Entries left = _strings; !left.empty();) {
            const std::string name = TakeRandom(left);
            const int length = int(name.size());
            // Both bounds are exclusive, so 3 and 5 accept only a length of 4; -1 means no upper
            // limit. Rejected names leave the copy, which ends the loop.
            if (length > minLength && (maxLength == -1 || length < maxLength)) return name;
        }
    }
    Log::Warning("No pseudonym has a length between {} and {}", minLength, maxLength);
    return {};
}

Sprite EmojiData::GetRandomHappyFace() const { return GetRandomValue(_happyFaces); }

Sprite EmojiData::GetRandomSadFace() const { return GetRandomValue(_sadFaces); }

std::vector<std::string> RandomizePseudo::GetRandomPseudos(const PseudoPool* pool, int count, bool allowDuplicates) {
    if (!pool) return {};
    return Draw(pool->_strings, "PseudoPool", count, allowDuplicates, [pool] { return pool->GetRandomString(1, -1); });
}

std::vector<Sprite> RandomizePseudo::GetRandomFlags(const FlagPool* pool, int count, bool allowDuplicates) {
    std::vector<Sprite> flags;
    if (!pool) return flags;
    const auto drawAny = [pool] { return GetRandomValue(pool->_flags); };
    for (const std::string& entry : Draw(pool->_flags, "FlagPool", count, allowDuplicates, drawAny))
        flags.push_back(pool->SpriteOf(entry));
    return flags;
}
