/*
 * Takes one line of model text apart into a ModelLine. Reader splits the text into tokens, and
 * ModelLine::Parse offers each word first to Placement, then to ReadDetail, and last to ReadName,
 * which takes whatever is left as a colour, name, material or recolour. Each of them draws the
 * numbers it needs from the same Reader, so the position in the line is shared state. Placement
 * gathers moves and repeats and turns them into matrices once the line is finished.
 */
#include "engine/render/models/ModelLine.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <stdexcept>

namespace {

constexpr size_t MaxCopies = 4096;

/// Hands out the words and numbers of a line one by one.
class Reader {
public:
    // The tokens are views into `text`, which must outlive the Reader. For the last token
    // find_first_of returns npos, and substr then stops at the end of the text.
    explicit Reader(std::string_view text) {
        constexpr std::string_view gaps = " ,\t";
        for (size_t at = text.find_first_not_of(gaps); at != text.npos; at = text.find_first_not_of(gaps, at)) {
            tokens_.push_back(text.substr(at, text.find_first_of(gaps, at) - at));
            at += tokens_.back().size();
        }
    }

    bool done() const { return next_ >= tokens_.size(); }

    std::string Word() {
        if (done()) throw std::invalid_argument("the line ends too soon");
        // Remembered so that Number can say after which word a number is missing.
        return word_ = tokens_[next_++];
    }

    // Takes the next token only if all of it is a number within ±100,000; anything else stays in
    // place to be read as a word. So "glow red" gives a default glow and then the colour red. The
    // negated comparison also turns away NaN.
    std::optional<float> OptionalNumber() {
        if (done()) return std::nullopt;
        std::string_view token = tokens_[next_];
        float value = 0;
        auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error != std::errc() || end != token.data() + token.size() || !(std::abs(value) <= 1e5f))
            return std::nullopt;
        next_++;
        return value;
    }

    float Number() {
        if (auto value = OptionalNumber()) return *value;
        throw std::invalid_argument(fmt::format("a number is missing after '{}'", word_));
    }

    // The braces matter: they guarantee that the three numbers are read from left to right, which
    // a call with parentheses would not.
    Vec3 Vector() { return Vec3{Number(), Number(), Number()}; }
    // Drops the fraction before clamping, so 2.9 counts as 2. The limit in OptionalNumber keeps
    // the conversion within the range of an int.
    int Count(int least, int most) { return std::clamp(static_cast<int>(Number()), least, most); }

private:
    std::vector<std::string_view> tokens_;
    size_t next_ = 0;
    std::string word_;
};

/// The axis that a word such as "rx" names, if it is `prefix` and one letter more.
std::optional<int> AxisAfter(std::string_view prefix, std::string_view word) {
    // With prefix "r", "ry" gives 1; with an empty prefix, "z" gives 2. "row" is too long to pass
    // for a rotation.
    if (word.size() != prefix.size() + 1 || !word.starts_with(prefix) || word.back() < 'x' || word.back() > 'z')
        return std::nullopt;
    return word.back() - 'x';
}

Mat4 Turn(int axis, float degrees) { return glm::rotate(Mat4(1), glm::radians(degrees), glm::mat3(1)[axis]); }

/// The words that say where a line's shape and its copies go.
class Placement {
public:
    // Returns false without touching the reader when the word is not its own, so that the next
    // reader can try it. Position, angles and scale are overwritten, not added up: after "at 1 2 3
    // y 5" the position is 1 5 3.
    bool Read(const std::string& word, Reader& reader) {
        if (word == "at") {
            position_ = reader.Vector();
        } else if (word == "rot") {
            angles_ = reader.Vector();
        } else if (word == "scale") {
            scale_ = Vec3(reader.Number());
            // One number scales evenly; a second one makes the third compulsory.
            if (auto y = reader.OptionalNumber()) scale_ = {scale_.x, *y, reader.Number()};
        } else if (auto along = AxisAfter("", word)) {
            position_[*along] = reader.Number();
        } else if (auto about = AxisAfter("r", word)) {
            angles_[*about] = reader.Number();
        } else if (auto across = AxisAfter("m", word)) {
            // Keeps the original and adds a copy flipped through the parent's origin, so "mx"
            // doubles the number of copies.
            Mat4 mirror(1);
            mirror[*across][*across] = -1;
            Repeat(2, [&](int i) { return i ? mirror : Mat4(1); });
        } else if (word == "row") {
            // A count of 0 is allowed and leaves the line with no copies at all.
            int count = reader.Count(0, MaxCopies);
            Vec3 step = reader.Vector();
            Repeat(count, [&](int i) { return glm::translate(Mat4(1), step * static_cast<float>(i)); });
        } else if (auto around = word == "ring" ? 1 : AxisAfter("ring", word)) {
            int count = reader.Count(1, MaxCopies);
            auto arc = reader.OptionalNumber();
            // A given arc has a copy at both ends: "ring 5 90" steps by 22.5 degrees, from 0 to
            // 90. A full circle must not repeat its start, so "ring 4" steps by 90 and stops at
            // 270. The max avoids dividing by zero for a single copy.
            float step = arc ? *arc / static_cast<float>(std::max(count - 1, 1)) : 360 / static_cast<float>(count);
            Repeat(count, [&](int i) { return Turn(*around, step * static_cast<float>(i)); });
        } else {
            return false;
        }
        return true;
    }

    std::vector<Mat4> Copies() const {
        // Read from right to left: scale, turn about z, x and y, then move. The repeats are
        // applied after that, so "x 2 ring 4" places four copies on a circle of radius 2, wherever
        // in the line "x 2" stands.
        Mat4 own = glm::translate(Mat4(1), position_) * Turn(1, angles_.y) * Turn(0, angles_.x) * Turn(2, angles_.z) *
                   glm::scale(Mat4(1), scale_);
        std::vector<Mat4> copies = repeats_;
        for (Mat4& copy : copies) copy *= own;
        return copies;
    }

private:
    // A later repeat moves everything the earlier ones made: a row of 3 followed by a ring of 4
    // gives 12 copies, the whole row being turned four times. The limit is checked before anything
    // is built.
    void Repeat(int count, auto move) {
        if (repeats_.size() * count > MaxCopies) throw std::invalid_argument("too many copies");
        std::vector<Mat4> all;
        for (int i = 0; i < count; i++)
            for (const Mat4& earlier : repeats_) all.push_back(move(i) * earlier);
        repeats_ = std::move(all);
    }

    Vec3 position_{0}, angles_{0}, scale_{1};
    // Starts with one unmoved copy, so a line without repeats appears once.
    std::vector<Mat4> repeats_{Mat4(1)};
};

// Glow and gloss may stand alone and then mean 1; the other words that take a number throw without
// one. "flat" and "smooth" both set the crease, so the later one wins.
bool ReadDetail(const std::string& word, Reader& reader, ModelLine& line) {
    if (word == "mid")
        line.mid = true;
    else if (word == "flat")
        line.style.crease = 1;
    else if (word == "fine")
        line.style.fine = true;
    else if (word == "smooth")
        line.style.crease = 100;
    else if (word == "glow")
        line.style.glow = reader.OptionalNumber().value_or(1);
    else if (word == "gloss")
        line.style.gloss = reader.OptionalNumber().value_or(1);
    else if (word == "bevel")
        line.style.bevel = std::max(reader.Number(), 0.f);
    else if (word == "sides")
        line.style.sides = reader.Count(3, 96);
    else if (word == "steps")
        line.steps = reader.Count(1, 48);
    else if (word == "taper")
        line.taper = reader.Number();
    else if (word == "jitter")
        line.jitter = reader.Number();
    else if (word == "seed")
        line.seed = static_cast<int>(reader.Number());
    else
        return false;
    return true;
}

// Splits at the first '='. The keys "name" and "material" are reserved; any other key is a colour
// word to be replaced inside this line's scope.
void ReadName(const std::string& word, ModelLine& line) {
    if (size_t equals = word.find('='); equals != word.npos) {
        std::string key = word.substr(0, equals);
        (key == "name" ? line.name : key == "material" ? line.material : line.recolors[key]) = word.substr(equals + 1);
    } else if (line.color.empty()) {
        line.color = word;
    } else {
        throw std::invalid_argument(fmt::format("'{}' and '{}' cannot both be its colour", line.color, word));
    }
}

} // namespace

// What counts is whether a value is set, not what it is, so "glow 0" switches off an outer glow.
// `coarse` comes from outside alone, since no word of a line sets it, and `fine` cannot be taken
// back further in.
ShapeStyle ShapeStyle::Within(const ShapeStyle& outer) const {
    return {crease ? crease : outer.crease,
            glow ? glow : outer.glow,
            gloss ? gloss : outer.gloss,
            bevel ? bevel : outer.bevel,
            sides ? sides : outer.sides,
            outer.coarse,
            fine || outer.fine};
}

ModelLine ModelLine::Parse(std::string_view text) {
    ModelLine line;
    Placement placement;
    Reader reader(text);
    for (bool first = true; !reader.done(); first = false) {
        std::string word = reader.Word();
        if (first && word == "use") {
            line.use = reader.Word();
            continue;
        }
        if (placement.Read(word, reader) || ReadDetail(word, reader, line)) continue;
        while (auto number = first ? reader.OptionalNumber() : std::nullopt) line.numbers.push_back(*number);
        // Only the first word can be a shape, and only if numbers follow it. "box 1 2 red" is a
        // box, while a lone "red" falls through to ReadName and becomes the colour.
        if (first && !line.numbers.empty()) {
            line.shape = word;
        } else {
            ReadName(word, line);
        }
    }
    line.copies = placement.Copies();
    return line;
}
