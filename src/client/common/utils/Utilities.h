#pragma once

#include "runtime/core/Clock.h"
#include "runtime/core/Value.h"

#include <QPointF>
#include <QRectF>

#include <optional>

namespace kardelo {

class Bitmap;
class Button;
class DisplayObject;
class TextField;

/// Helpers that the whole client uses: the error log, JSON, parsing, and small chores on the display tree.
class Utilities {
public:
    enum Severity { ERROR_SEVERE_MINOR = 0, ERROR_SEVERE_FATAL = 1 };

    /// Writes one line to the log. With the fatal severity it then throws an `Error` that carries the message.
    static void logError(const QString& message, const std::exception* error = nullptr,
                         Severity severity = ERROR_SEVERE_MINOR);
    static void logError(const QString& message, const std::exception& error, Severity severity = ERROR_SEVERE_MINOR);
    /// Takes notes for debugging, and shows none of them.
    template<class... Notes>
    static void log(const Notes&...)
    {
    }

    /// What the JSON text holds. A text that cannot be read is logged and gives an empty map.
    static Value jsonObject(const QString& jsonString);
    /// The JSON text of a value. One that cannot be written is logged and gives "{}".
    static QString jsonString(const Value& jsonObj);
    /// A readable dump for log lines. It looks inside lists and maps, but not inside objects.
    static QString stringify(const Value& object, int indent = 0, int depth = 5);
    /// The values of a map or list.
    static Value::List toArray(const Value& object);

    /// 1, 0 or -1 as `a` comes after, with or before `b`.
    static int getCompareResult(double a, double b, bool ascending = true);
    static int getCompareResultString(const QString& a, const QString& b, bool ascending = true);
    /// 0, 1, 2 and so on.
    static unsigned getUniqueId();
    /// The class of an object without its namespaces. A map is an "Object".
    static QString getClassName(const Value& object);
    /// Whether the value is a plain map.
    static bool isObject(const Value& value);

    /// Reads "x,y". A missing or faulty piece gives NaN; no text at all throws.
    static QPointF parsePoint(const Value& text);
    /// Reads "x,y,width,height" in the same way.
    static QRectF parseRectangle(const Value& text);
    /// "mm:ss", or "hh:mm:ss".
    static QString getTimeString(Milliseconds time, bool withHours = false);
    static QString readableTime(qint64 seconds);

    /// Calls a function of the hosting web page. A phone has none, so the answer is always none.
    static Value callJS(const QString& /*function*/, const Value::List& /*arguments*/ = {}) { return {}; }

    /// Takes an object off its parent, and says whether it had one.
    static bool removeChild(const Ref<DisplayObject>& child);
    /// Empties a container; false without one.
    static bool removeChildren(const Ref<DisplayObject>& parent);
    /// Empties a container and takes it off its parent; false without one.
    static bool cleanUpDisplay(const Ref<DisplayObject>& disp);

    /// Sets the font for the text that is set afterwards, and switches the field's pointer input off.
    static Ref<TextField> setFont(const Ref<TextField>& textFld, const QString& fontName = {}, bool useEmbedFont = true,
                                  bool setBold = false);
    /// Writes the label of all three states. An empty font means the default one; `std::nullopt` keeps the fonts.
    /// The label is the last child of a state (format 0), or the last child of that (format 1).
    static Ref<Button> setBtnText(const Ref<Button>& button, const QString& text,
                                  const std::optional<QString>& font = QString(), int buttonFormat = 0,
                                  bool useEmbedFont = true, bool boldFont = false);
    /// Visits the displays of the states "up", "over" and "down".
    static void executeOnBtnStates(const Ref<Button>& button,
                                   const std::function<void(const Ref<DisplayObject>&, const QString& state)>& visit);

    /// A picture of the object on white.
    static Ref<Bitmap> duplicateImage(const Ref<DisplayObject>& source);
    /// A picture of one rectangle of the object, on a transparent ground.
    static Ref<Bitmap> copyImagePart(const Ref<DisplayObject>& source, const QRectF& part);
    /// A new object of the same kind, with the same transform and effects.
    static Ref<DisplayObject> cloneDisplayObject(const Ref<DisplayObject>& source, bool addToParent = false);
};

} // namespace kardelo
