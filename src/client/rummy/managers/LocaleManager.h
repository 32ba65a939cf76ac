#pragma once

#include "client/common/inits/InitAction.h"
#include "runtime/core/Static.h"
#include "runtime/core/Value.h"
#include "runtime/core/Xml.h"
#include "runtime/display/TextFormat.h"

#include <set>
#include <vector>

namespace kardelo {

class Button;
class LocaleVO;
class Sprite;
class TextField;

/// The texts and the font of the player's language, and the last start-up step, which loads them.
class LocaleManager : public InitAction, public Singleton<LocaleManager> {
public:
    static constexpr auto LOCALES_LOADED = "localeLoaded";
    static constexpr auto CURRENT_LOCALE_CHANGED = "currentLocaleChanged";

    explicit LocaleManager(Token) {}

    void execute() override;

    /// Empty for a key that the language lacks, and before a language is loaded.
    QString getString(const QString& key) const;
    /// Fills the text's "{0}" markers in order. The text ends before the first marker that is left without a value.
    template<class... Values>
    QString getComposedString(const QString& key, const Values&... values) const
    {
        return compose(key, {Value(values).toString()...});
    }
    /// The text of one child element of an entry; with -1, the markup of all children of that name.
    QString getChildString(const QString& key, const QString& childName, int childNumber = -1) const;
    /// The same children as elements.
    std::vector<Xml> getChildren(const QString& key, const QString& childName) const;
    /// 0 when the entry sets no size.
    int getFontSize(const QString& key) const;
    int getChildFontSize(const QString& key, const QString& childName, int childNumber = -1) const;

    TextFormat getLocalFormat() const;
    /// Makes the language's font the one of the texts that are set on the field from now on.
    TextFormat setCurrentFormat(const Ref<TextField>& field) const;
    TextFormat getEngFormat() const;
    /// Puts the English font on the characters from `begin` up to `end`, or on the whole text when they are equal.
    void setEngFormat(const Ref<TextField>& field, int begin = 0, int end = 0) const;
    QString getCurrentFontLinkageName() const;

    void setButtonText(const Ref<Button>& button, const QString& keyOrText, bool isKey = true) const;
    /// Sets the text of every field that is a direct child of the clip.
    void setMovieClipText(const Ref<Sprite>& clip, const QString& key) const;
    /// Gives a field the language's font, and the size and the text of the entry.
    void setFieldText(const Ref<TextField>& field, const QString& key) const;
    void applyFontSize(const Ref<TextField>& field, const QString& key) const;

    const std::vector<Ref<LocaleVO>>& localeVOs() const { return _localeVOs; }
    Ref<LocaleVO> getLocaleVO(const QString& code) const;
    Ref<LocaleVO> currentLanguage() const { return _currentLanguage; }
    void setCurrentLanguage(const Ref<LocaleVO>& language) { _currentLanguage = language; }
    void changeCurrentLocale(const Ref<LocaleVO>& language) { setCurrentLanguage(language); }
    /// The keys that were asked for in vain, for whoever maintains the language files.
    const std::set<QString>& missingKeys() const { return _missingKeys; }

    /// Fetches the list of languages.
    void getAllLocales();
    /// Asks which language the player uses, and loads it.
    void getLocaleData();
    /// Adopts a language of the list, from the device's cache or else from its host. Any other code means the default.
    void loadLocale(const QString& code);
    std::optional<QString> loadLocaleFromLocalStorage(const QString& code) const;
    void storeLocaleToLocalStorage(const QString& code, const QString& text) const;

private:
    QString compose(const QString& key, const QStringList& values) const;
    std::vector<Xml> entries(const QString& key) const;

    void onLocalesList(const QString& text);
    void onLocaleData(const QString& text);
    bool isUsableCode(const QString& code) const;
    void downloadLocale(const QString& code);
    void onLocaleDownloaded(const QString& requestedCode, const QString& text);
    void adopt(const Xml& document, Callback<QString> onFontFailed);
    void registerFont(const QByteArray& package) const;
    void onLanguageReady();

    std::vector<Ref<LocaleVO>> _localeVOs;
    Ref<LocaleVO> _currentLanguage;
    bool _isInitializing = false;
    Value _userLocaleData;
    mutable std::set<QString> _missingKeys;
};

/// Short for `LocaleManager::getInstance()->getString(key)`.
QString localised(const QString& key);

} // namespace kardelo
