#pragma once

#include "runtime/art/ClipClass.h"

#include <QByteArray>
#include <QMap>
#include <QStringList>

namespace kardelo {

/// The contents of one `.clips` file: designed classes, fonts and sounds, each under its linkage name. It is data only.
///
/// A downloaded movie and a font package are bundles too.
class Bundle : public Object {
public:
    static constexpr auto EXTENSION = ".clips";
    /// The class that a movie shows as a whole.
    static constexpr auto ROOT_CLASS = "Main";

    /// Throws when the bytes are not a sound bundle.
    explicit Bundle(const QByteArray& bytes);

    /// The art that ships as part of the application. It is read at first use and is never unloaded.
    static Ref<Bundle> embedded();
    /// Reads "assets/mobile/<name>.clips" of the application folder at once; throws when that fails.
    static Ref<Bundle> readFromApplication(const QString& name);

    /// Empty when the bundle defines no such class.
    Ref<ClipClass> findClass(const QString& linkageName) const { return _classes.value(linkageName); }
    QStringList classNames() const { return _classes.keys(); }
    /// An instance of the class "Main", or an empty clip when there is none.
    Ref<MovieClip> createRoot() const;

    /// The bytes of a font file; empty when there is no such font.
    QByteArray font(const QString& linkageName) const { return _fonts.value(linkageName); }
    /// The bytes of a sound file; empty when there is no such sound.
    QByteArray sound(const QString& linkageName) const { return _sounds.value(linkageName); }

private:
    QMap<QString, Ref<ClipClass>> _classes;
    QMap<QString, QByteArray> _fonts;
    QMap<QString, QByteArray> _sounds;
};

} // namespace kardelo
