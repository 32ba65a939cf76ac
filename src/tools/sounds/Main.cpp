// kardelo-synth RECIPES FOLDER: writes one WAV file for each recipe.

#include "runtime/core/Log.h"
#include "tools/sounds/Synthesiser.h"

#include <QDir>

using namespace kardelo;

namespace {

// The first recipe that fails ends the run with an Error; WAV files written before it stay in the
// folder.
void synthesiseAll(const QString& recipesPath, const QDir& folder)
{
    QFile recipes(recipesPath);
    if (!recipes.open(QIODevice::ReadOnly))
        throw Error(recipes.errorString());
    folder.mkpath(folder.absolutePath());

    for (const Xml& recipe : Xml::parse(QString::fromUtf8(recipes.readAll())).children("sound")) {
        const QByteArray bytes = synthesise(recipe).encode();
        QFile file(folder.filePath(recipe.attribute("name") + ".wav"));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            throw Error("Cannot write " + file.fileName());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage exits with 2, a failed run with 1, so that a calling script can tell them apart.
    if (argc != 3) {
        Log::error("Usage: kardelo-synth RECIPES FOLDER");
        return 2;
    }
    try {
        synthesiseAll(argv[1], QString(argv[2]));
        return 0;
    } catch (const Error& error) {
        // The synthesiser's messages give only a line number, so the path of the recipes goes in
        // front.
        Log::error(QString(argv[1]) + ": " + error.message());
        return 1;
    }
}
