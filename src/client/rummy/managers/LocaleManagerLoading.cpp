// How the locale manager comes by a language: the list, the player's choice, the document and its font.

#include "client/Global.h"
#include "client/common/controllers/LoadingController.h"
#include "client/common/utils/Guarded.h"
#include "client/common/utils/Utilities.h"
#include "client/rummy/inits/StartUpMonitor.h"
#include "client/rummy/managers/LocaleManager.h"
#include "client/rummy/managers/LocaleVO.h"
#include "client/rummy/player/Player.h"
#include "runtime/art/Bundle.h"
#include "runtime/core/Configuration.h"
#include "runtime/display/Fonts.h"
#include "runtime/net/HttpLoader.h"
#include "runtime/storage/StorageFolder.h"

#include <QRegularExpression>

namespace kardelo {

namespace {

void fail(const QString& reason)
{
    StartUpMonitor::getInstance()->fail(reason);
}

void download(const QString& address, Callback<const QString&> onLoaded, AssetLoader::FailListener onFailed)
{
    LoadingController::getInstance()->loadNonAssetData(address, std::move(onLoaded), {}, std::move(onFailed));
}

// The same name serves the cached file and the download address, so the code must have passed
// isUsableCode() first.
QString fileNameOf(const QString& code)
{
    return code + ".xml";
}

QString codeOf(const Xml& document)
{
    return LocaleVO::findElement(document, "locale").attribute("code");
}

/// Empty, and logged, when the text is no language document.
Xml readDocument(const QString& text)
{
    return guarded("LocaleManager.readDocument", [&] {
        const Xml document = Xml::parse(text);
        // The error does not leave guarded(), so callers get the empty document and need no
        // handler of their own.
        if (!LocaleVO::findElement(document, "font") || !LocaleVO::findElement(document, "String"))
            throw Error("The language document lacks its font or its texts");
        return document;
    });
}

/// A path without a host lies on the language host, so that a cached document survives a move of that host.
QString fontAddressOf(const LocaleVO& language)
{
    const QString path = language.font().child("path").text().trimmed();
    // A path such as "/a/b" gets the host put before it, while a text without the leading slash is
    // taken as a full address.
    return path.startsWith('/') ? Configuration::text("hosts/languages") + path : path;
}

} // namespace

void LocaleManager::execute()
{
    // Set before the request, because the flag makes onLocalesList() go on to the player's choice
    // and onLanguageReady() finish the start-up step.
    _isInitializing = true;
    StartUpMonitor::getInstance()->expect("the language");
    getAllLocales();
}

void LocaleManager::getAllLocales()
{
    download(Global::getFlashParam("localesUrl").toString(), {this, &LocaleManager::onLocalesList},
             {this, [] { fail("The list of languages did not arrive"); }});
}

void LocaleManager::onLocalesList(const QString& text)
{
    const auto locales = guarded("LocaleManager.onLocalesList", [&] { return Xml::parse(text).descendants("locale"); });
    // A list that cannot be parsed ends up here too, and the languages of an earlier list then
    // stay in place.
    if (locales.empty())
        return fail("The list of languages names none");

    // The new objects carry no document until adopt() gives them one. A language already in use
    // lives on through _currentLanguage.
    _localeVOs.clear();
    for (const Xml& locale : locales)
        _localeVOs.push_back(make<LocaleVO>(locale));
    dispatchEvent(Event(LOCALES_LOADED));
    if (_isInitializing)
        getLocaleData();
}

void LocaleManager::getLocaleData()
{
    // A failed request does not end the start-up but leads to the default language.
    download(Url::withQuery(Global::baseRORURL() + "/rummy/getLocaleData", {{"extid", Global::player()->FacebookID()}}),
             {this, &LocaleManager::onLocaleData}, {this, [this] { loadLocale(Global::get().defaultLang); }});
}

void LocaleManager::onLocaleData(const QString& text)
{
    _userLocaleData = Utilities::jsonObject(text);
    loadLocale(_userLocaleData["status"] == "ok" ? _userLocaleData["sel_lang"].toString() : Global::get().defaultLang);
}

/// A code comes from outside, and goes into a file name and an address.
bool LocaleManager::isUsableCode(const QString& code) const
{
    // The whole code must match, so "en_US" passes while "../en" and an empty code do not. It must
    // also be in the list, which is what lets adopt() use the result of getLocaleVO() without a
    // check.
    const QRegularExpression plain(QRegularExpression::anchoredPattern("[A-Za-z0-9_-]+"));
    return plain.match(code).hasMatch() && getLocaleVO(code);
}

void LocaleManager::loadLocale(const QString& wantedCode)
{
    const QString code = isUsableCode(wantedCode) ? wantedCode : Global::get().defaultLang;
    if (!isUsableCode(code))
        return fail("The list of languages lacks the default language");

    // A missing file and an empty one are treated alike: both lead to a download.
    const QString cached = loadLocaleFromLocalStorage(code).value_or("");
    if (cached.isEmpty())
        return downloadLocale(code);

    // The cache never expires, so whatever is wrong with it would otherwise break every later start.
    const auto fetchAgain = [this, code] {
        // Removed before the download, which may fail and would otherwise leave the bad copy for
        // the next start.
        StorageFolder::remove(fileNameOf(code));
        downloadLocale(code);
    };
    // The document must name the code it is filed under. A font failure of a cached document also
    // leads to one fresh download, whose own font failure is final, so the two cannot alternate
    // for ever.
    if (const Xml document = readDocument(cached); codeOf(document) == code)
        adopt(document, {this, fetchAgain});
    else
        fetchAgain();
}

void LocaleManager::downloadLocale(const QString& code)
{
    download(Configuration::text("hosts/languages") + "/rummy/langs/" + fileNameOf(code),
             {this, [this, code](const QString& text) { onLocaleDownloaded(code, text); }},
             {this, [code] { fail("The language \"" + code + "\" did not arrive"); }});
}

void LocaleManager::onLocaleDownloaded(const QString& requestedCode, const QString& text)
{
    const Xml document = readDocument(text);
    // The code inside the document decides, not the requested one. A readable document with an
    // unusable code leads to the default language, unless that was the one requested, which keeps
    // this from going round in circles.
    if (isUsableCode(codeOf(document)))
        adopt(document, {this, [](const QString& reason) { fail("The language's font is unusable: " + reason); }});
    else if (document && requestedCode != Global::get().defaultLang)
        loadLocale(Global::get().defaultLang);
    else
        fail("The file of the language \"" + requestedCode + "\" is unusable");
}

// The document's code must have passed isUsableCode(), since the language found for it is used
// unchecked. The language becomes current before its font arrives, and onLanguageReady() follows
// only once the font is registered.
void LocaleManager::adopt(const Xml& document, Callback<QString> onFontFailed)
{
    const auto language = getLocaleVO(codeOf(document));
    // The document goes in before the language becomes current, and both come before
    // registerFont(), which reads the font's names from the current language.
    language->setDetailedXML(document);
    changeCurrentLocale(language);
    // A failed write costs only the cached copy, so it must not stop the adoption.
    guarded("LocaleManager.storeLocaleToLocalStorage",
            [&] { storeLocaleToLocalStorage(language->langCode(), document.toString()); });

    const auto onPackage = [this, onFontFailed](const HttpResponse& response) {
        try {
            registerFont(response.bytes);
        } catch (const Error& error) {
            return onFontFailed(error.message());
        }
        // Outside the try block, so that an error in what follows is not reported as a font
        // failure.
        onLanguageReady();
    };
    const auto onError = [onFontFailed](const HttpFailure& failure) { onFontFailed(failure.reason); };
    HttpLoader::load({fontAddressOf(*language)}, {.onComplete = {this, onPackage}, .onError = {this, onError}});
}

void LocaleManager::registerFont(const QByteArray& package) const
{
    // The font is looked up in the package by its linkage name but registered under the name that
    // getLocalFormat() puts on the fields. The two must belong to the same language.
    Fonts::registerFont(*getLocalFormat().font, make<Bundle>(package)->font(getCurrentFontLinkageName()));
}

void LocaleManager::onLanguageReady()
{
    // The flag is cleared as it is read, so the start-up step finishes once and later languages
    // are announced by the event instead.
    if (std::exchange(_isInitializing, false))
        InitAction::execute();
    else
        dispatchEvent(Event(CURRENT_LOCALE_CHANGED, true)); // On this the lobby and the HUD set their texts again.
}

std::optional<QString> LocaleManager::loadLocaleFromLocalStorage(const QString& code) const
{
    return StorageFolder::readText(fileNameOf(code));
}

void LocaleManager::storeLocaleToLocalStorage(const QString& code, const QString& text) const
{
    StorageFolder::writeText(fileNameOf(code), text);
}

} // namespace kardelo
