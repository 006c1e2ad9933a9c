// SPDX-License-Identifier: MIT
#include "progress/progress_json.h"

// own
#include "core/move_letters.h"

// Qt
#include <QJsonDocument>
#include <QJsonObject>

// std
#include <algorithm>
#include <cmath>
#include <limits>

namespace kelmo {
namespace {

// Turns a progress book into JSON text and back. Decoding works from the outside in: the syntax,
// format name, version and list of mazes must all hold, or the whole text is refused with a
// reason. After that each entry is judged alone by entryOf and goes to the book or to the damaged
// set. Encoding takes that set back, so entries that were not understood survive a read and a
// write unless a solved record replaces them.
constexpr const char* Format = "kelmo-progress";
constexpr int Version = 1;

QJsonObject entryObject(const MazeProgress& p) {
    QJsonObject o{{"solved", p.solved}, {"firstLimit", p.firstLimit}};
    // entryOf asks for these four fields only in a solved entry, so an unsolved one is complete
    // without them.
    if (p.solved) {
        o.insert("bestSteps", p.bestSteps);
        o.insert("bestPushes", p.bestPushes);
        o.insert("bestDate", QString::fromStdString(p.bestDate));
        o.insert("bestMoves", QString::fromStdString(p.bestMoves));
    }
    return o;
}

// JSON numbers arrive as doubles: 34 and 34.0 both give 34, while 34.5 and the string "34" give
// nothing.
std::optional<int> wholeNumber(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    // The range must be checked before the cast, which is undefined for a double that does not fit
    // an int.
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(d);
}

// Moves that fit the counts beside them: as many letters as steps, as many capitals as pushes.
bool movesFit(const std::string& moves, int steps, int pushes) {
    // For example, "rrUl" fits 4 steps and 1 push, but not 5 steps or 2 pushes.
    if (static_cast<int>(moves.size()) != steps) return false;
    int capitals = 0;
    for (char c : moves) {
        if (!isMoveLetter(c)) return false;
        capitals += isPushLetter(c);
    }
    return capitals == pushes;
}

std::optional<MazeProgress> entryOf(const QJsonValue& value) {
    if (!value.isObject()) return std::nullopt;
    const QJsonObject o = value.toObject();
    MazeProgress p;
    const auto firstLimit = wholeNumber(o.value("firstLimit"));
    // toBool gives false for a missing or mistyped field, so without the type test a broken entry
    // would pass as unsolved.
    if (!o.value("solved").isBool() || !firstLimit) return std::nullopt;
    p.solved = o.value("solved").toBool();
    p.firstLimit = *firstLimit;
    // The best fields keep their defaults here, and whatever the entry holds under those names is
    // ignored.
    if (!p.solved) return p;
    const auto steps = wholeNumber(o.value("bestSteps"));
    const auto pushes = wholeNumber(o.value("bestPushes"));
    if (!steps || !pushes || !o.value("bestDate").isString() || !o.value("bestMoves").isString())
        return std::nullopt;
    p.bestSteps = *steps;
    p.bestPushes = *pushes;
    p.bestDate = o.value("bestDate").toString().toStdString();
    p.bestMoves = o.value("bestMoves").toString().toStdString();
    if (!movesFit(p.bestMoves, p.bestSteps, p.bestPushes)) return std::nullopt;
    return p;
}

} // namespace

QByteArray encodeProgress(const ProgressBook& book, const QJsonObject& damaged) {
    // Damaged entries go in first, so that a solved record under the same key overwrites its
    // damaged one in the loop. A maze can be in both sets, since starting a game on it notes it as
    // seen.
    QJsonObject mazes = damaged;
    for (const auto& [key, progress] : book.entries()) {
        // An unsolved entry knows less than the damaged one it would replace.
        if (!progress.solved && damaged.contains(QString::fromStdString(key))) continue;
        mazes.insert(QString::fromStdString(key), entryObject(progress));
    }
    const QJsonObject root{{"format", Format}, {"version", Version}, {"mazes", mazes}};
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<DecodedProgress> decodeProgress(const QByteArray& text, std::string& why) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text, &error);
    if (doc.isNull()) {
        why = "not JSON (" + error.errorString().toStdString() + " at byte " +
              std::to_string(error.offset) + ")";
        return std::nullopt;
    }
    // For a document that is an array this is an empty object, so the format lookup below is
    // harmless.
    const QJsonObject root = doc.object();
    if (!doc.isObject() || root.value("format").toString() != QLatin1String(Format)) {
        why = "not a progress file";
        return std::nullopt;
    }
    // A missing or fractional version gives an empty optional, which also differs from Version and
    // is refused here.
    if (wholeNumber(root.value("version")) != Version) {
        why = "a progress file of another version";
        return std::nullopt;
    }
    if (!root.value("mazes").isObject()) {
        why = "no list of mazes";
        return std::nullopt;
    }
    DecodedProgress decoded;
    const QJsonObject mazes = root.value("mazes").toObject();
    for (auto it = mazes.begin(); it != mazes.end(); ++it) {
        // A bad entry does not end the loop; it is kept with its raw value under its own key,
        // ready for encodeProgress.
        if (const auto entry = entryOf(it.value()))
            decoded.book.put(it.key().toStdString(), *entry);
        else
            decoded.damaged.insert(it.key(), it.value());
    }
    return decoded;
}

} // namespace kelmo
