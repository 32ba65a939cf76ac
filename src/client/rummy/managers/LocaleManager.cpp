/*
 * Looks up the texts, child elements and font sizes of the current language and puts them on text
 * fields. Key lookups pass through entries(), which notes the keys that yield nothing, and
 * setFieldText() joins a lookup with a field's font and size. Text lookups give empty results
 * before a language is adopted, but the font getters read _currentLanguage directly and need one.
 */
#include "client/rummy/managers/LocaleManager.h"

#include "client/rummy/managers/LocaleVO.h"
#include "runtime/display/Button.h"
#include "runtime/display/TextField.h"

namespace kardelo {

namespace {

constexpr auto VALUE_MARKER = "{0}";

template<class Visit>
void forEachField(const Ref<Sprite>& container, Visit visit)
{
    for (const auto& child : container->children()) {
        if (const auto field = child.as<TextField>())
            visit(field);
    }
}

int sizeOf(const std::vector<Xml>& elements, int index)
{
    // An index past the end counts as an element without a size. Negative indexes are not checked
    // here, so callers pass 0 or more.
    return index < std::ssize(elements) ? elements[index].attribute("size").toInt() : 0;
}

} // namespace

QString localised(const QString& key)
{
    return LocaleManager::getInstance()->getString(key);
}

std::vector<Xml> LocaleManager::entries(const QString& key) const
{
    auto found = _currentLanguage ? _currentLanguage->entries(key) : std::vector<Xml>();
    // Without a current language the list is empty as well, so a key asked for too early is also
    // noted as missing.
    if (found.empty())
        _missingKeys.insert(key);
    return found;
}

QString LocaleManager::getString(const QString& key) const
{
    QString text;
    // Entries that share a name are joined without a separator, each trimmed: "a" and " b" give
    // "ab".
    for (const Xml& entry : entries(key))
        text += entry.text().trimmed();
    return text;
}

QString LocaleManager::compose(const QString& key, const QStringList& values) const
{
    const QStringList pieces = getString(key).split(VALUE_MARKER);
    QString text = pieces.first();
    // "{0} of {0}" splits into "", " of " and "". The values 3 and 5 give "3 of 5", the value 3
    // alone gives "3 of ", and surplus values are ignored. A marker inside a value stays as it is,
    // because the split comes first.
    for (int index = 0; index < values.size() && index + 1 < pieces.size(); ++index)
        text += values[index] + pieces[index + 1];
    return text;
}

std::vector<Xml> LocaleManager::getChildren(const QString& key, const QString& childName) const
{
    std::vector<Xml> children;
    for (const Xml& entry : entries(key))
        std::ranges::copy(entry.children(childName), std::back_inserter(children));
    return children;
}

QString LocaleManager::getChildString(const QString& key, const QString& childName, int childNumber) const
{
    const auto children = getChildren(key, childName);
    if (childNumber != -1)
        return childNumber >= 0 && childNumber < std::ssize(children) ? children[childNumber].text().trimmed() : "";

    QStringList lines;
    for (const Xml& child : children)
        lines.append(child.toString());
    return lines.join('\n');
}

int LocaleManager::getFontSize(const QString& key) const
{
    return sizeOf(entries(key), 0);
}

int LocaleManager::getChildFontSize(const QString& key, const QString& childName, int childNumber) const
{
    // The default -1 becomes 0, so without a number the first child's size counts.
    return sizeOf(getChildren(key, childName), std::max(childNumber, 0));
}

TextFormat LocaleManager::getLocalFormat() const
{
    return {.font = _currentLanguage->font().attribute("name")};
}

TextFormat LocaleManager::setCurrentFormat(const Ref<TextField>& field) const
{
    const TextFormat format = getLocalFormat();
    field->setEmbedFonts(true);
    field->setDefaultTextFormat(format);
    return format;
}

TextFormat LocaleManager::getEngFormat() const
{
    return {.font = "Tahoma", .align = TextAlign::Left, .letterSpacing = -0.3};
}

void LocaleManager::setEngFormat(const Ref<TextField>& field, int begin, int end) const
{
    if (begin == end)
        field->setTextFormat(getEngFormat());
    else
        field->setTextFormat(getEngFormat(), begin, end);
}

QString LocaleManager::getCurrentFontLinkageName() const
{
    return _currentLanguage->font().attribute("linkageName");
}

void LocaleManager::setButtonText(const Ref<Button>& button, const QString& keyOrText, bool isKey) const
{
    for (const auto& state : button->states()) {
        // A key brings its entry's size along through setFieldText(), whereas a literal text gets
        // only the font.
        if (isKey) {
            setMovieClipText(state, keyOrText);
            continue;
        }
        forEachField(state, [&](const Ref<TextField>& field) {
            setCurrentFormat(field);
            field->setText(keyOrText);
        });
    }
}

void LocaleManager::setMovieClipText(const Ref<Sprite>& clip, const QString& key) const
{
    forEachField(clip, [&](const Ref<TextField>& field) { setFieldText(field, key); });
}

void LocaleManager::setFieldText(const Ref<TextField>& field, const QString& key) const
{
    // The text must come last, because the default format acts only on texts that are set after
    // it.
    setCurrentFormat(field);
    applyFontSize(field, key);
    field->setText(getString(key));
}

void LocaleManager::applyFontSize(const Ref<TextField>& field, const QString& key) const
{
    // An entry without a size leaves the field's own size alone.
    if (const int size = getFontSize(key); size > 0)
        field->setDefaultTextFormat({.size = size});
}

Ref<LocaleVO> LocaleManager::getLocaleVO(const QString& code) const
{
    const auto found = std::ranges::find_if(_localeVOs, [&](const auto& entry) { return entry->langCode() == code; });
    return found == _localeVOs.end() ? nullptr : *found;
}

} // namespace kardelo
