/*
 * Reads art files and works out their conditions, variables, repeats, templates and styles until
 * plain elements remain. Each top-level element is either a definition, which is stored, or is
 * expanded into any number of elements. Expansion recurses through children, repeats and
 * templates, and passes along a scope with the variables and the source position. Definitions and
 * constants outlast one call of read, so a file can use those of files read before it, and they
 * must come ahead of their use.
 */
#include "tools/packer/Expander.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace kardelo::packer {

namespace {

constexpr int DEEPEST_TEMPLATE = 24;
constexpr int MOST_REPEATS = 2000;

Xml readXml(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw ArtError(path + ":1: error: the file cannot be read");
    try {
        return Xml::parse(QString::fromUtf8(file.readAll()));
    } catch (const Error& error) {
        const QString line = error.message().section(':', 0, 0).section(' ', 1);
        throw ArtError(path + ':' + line + ": error:" + error.message().section(':', 1));
    }
}

Element bareElement(const Xml& xml, const QString& path, const QStringList& trail)
{
    return {.tag = xml.name(), .trail = QStringList(path + ':' + QString::number(xml.line())) + trail};
}

QString substituteIn(const Element& element, const QString& text, const Variables& variables)
{
    try {
        return substitute(text, variables);
    } catch (const Error& error) {
        element.fail(error.message());
    }
}

void append(std::vector<Element>& to, std::vector<Element> more)
{
    std::ranges::move(more, std::back_inserter(to));
}

// Copies without substituting variables, so definitions and SVG files keep their attributes
// literally.
Element copyOf(const Xml& xml, const QString& path)
{
    Element element = bareElement(xml, path, {});
    element.text = xml.text().trimmed();
    for (const auto& [name, value] : xml.attributes())
        element.attributes[name] = value;
    for (const Xml& child : xml.children())
        element.children.push_back(copyOf(child, path));
    return element;
}

} // namespace

std::vector<Element> Expander::read(const QString& path)
{
    const Xml root = readXml(path);
    if (root.name() != "art")
        bareElement(root, path, {}).fail("an art file begins with <art>");

    Scope scope{.path = path, .variables = _constants};
    Elements elements;
    for (const Xml& xml : root.children()) {
        if (!define(xml, scope))
            append(elements, expand(xml, scope));
        // Templates start from the constants and not from the scope of their use, so each
        // top-level <let> must be stored before the next element is expanded.
        _constants = scope.variables;
    }
    return elements;
}

bool Expander::define(const Xml& xml, const Scope& scope)
{
    if (!words("template color style").contains(xml.name()))
        return false;
    Element element = copyOf(xml, scope.path);
    const QString key = xml.name() == "template" ? "tag" : "name";
    // The name is taken off, so that it does not end up among the attributes of a style.
    const QString name = element.take(key).value(key);
    if (name.isEmpty())
        element.fail(QString("<%1> needs a %2").arg(xml.name(), key));

    if (xml.name() == "template") {
        // The body is stored unexpanded and worked out afresh at each use. The path stays with it,
        // because files named in the body are found relative to it. A later template of the same
        // name replaces this one.
        _templates[name] = {xml, scope.path};
    } else if (xml.name() == "color") {
        _palette.define(name, _palette.read(element, "value"));
    } else {
        for (const QString& tag : words(element.take("for").value("for", "text")))
            _styles[{tag, name}] = element.attributes;
    }
    return true;
}

// The scope is a copy shared by the children: a <let> reaches the siblings after it and ends with
// the parent.
Expander::Elements Expander::expandChildren(const Xml& parent, Scope scope) const
{
    Elements elements;
    for (const Xml& child : parent.children())
        append(elements, expand(child, scope));
    return elements;
}

Expander::Elements Expander::expand(const Xml& xml, Scope& scope) const
{
    Element element = bareElement(xml, scope.path, scope.trail);
    // Tested before anything else, so the other attributes of a skipped element are not even
    // evaluated.
    if (!isTrue(substituteIn(element, xml.attribute("if", "true"), scope.variables)))
        return {};
    for (const auto& [name, value] : xml.attributes()) {
        if (name != "if")
            element.attributes[name] = substituteIn(element, value, scope.variables);
        // Stored at once, so that the attributes evaluated after it can already use it.
        if (element.tag == "let")
            scope.variables[name] = element.get(name);
    }

    if (element.tag == "let")
        return {};
    // The content was expanded at the place of use, in the scope found there. It is copied, so a
    // template may insert it more than once.
    if (element.tag == "content")
        return scope.content ? *scope.content : Elements();
    if (element.tag == "repeat")
        return expandRepeat(xml, element, scope);
    if (element.tag == "call") {
        element.tag = element.attributes.take("tag");
        if (!_templates.contains(element.tag))
            element.fail("there is no template \"" + element.tag + '"');
    }

    element.text = substituteIn(element, xml.text().trimmed(), scope.variables);
    Scope inner = scope;
    inner.isInSvg = scope.isInSvg || element.tag == "svg";
    // Done before the template is looked up, so what stands inside a use sees the user's
    // variables, not those of the template.
    element.children = expandChildren(xml, std::move(inner));
    // Elements inside an <svg> are standard SVG and take no styles, except for uses of templates.
    if (!scope.isInSvg || _templates.contains(element.tag))
        applyStyles(element);
    if (element.tag == "svg" && element.has("file"))
        loadSvgFile(element, scope);
    if (const auto definition = _templates.find(element.tag); definition != _templates.end())
        return expandTemplate(*definition, std::move(element));
    return {std::move(element)};
}

Expander::Elements Expander::expandRepeat(const Xml& xml, const Element& repeat, Scope scope) const
{
    repeat.allowOnly("count in var");
    const QString list = repeat.get("in");
    // With "|" the items may contain spaces: in="10 20|30 40" var="x y" makes two rounds, the
    // first with x 10 and y 20.
    const QStringList items = list.contains('|') ? list.split('|') : words(list);
    // Without a count there is one round for each item, and none when there is no list either.
    // Rounds beyond the list get an empty item, which fails below if several names want a value.
    const double count = repeat.number("count", double(items.size()));
    if (count > MOST_REPEATS)
        repeat.fail("too many repeats");

    const QStringList names = words(repeat.get("var", repeat.has("in") ? "item" : "i"));
    Elements elements;
    for (int i = 0; i < count; ++i) {
        // The index is available as "i" beside the item, unless a plain counter was given a name
        // of its own.
        if (repeat.has("in") || !repeat.has("var"))
            scope.variables["i"] = QString::number(i);
        const QString item = repeat.has("in") ? items.value(i).trimmed() : QString::number(i);
        const QStringList values = names.size() > 1 ? words(item) : QStringList(item);
        if (values.size() != names.size())
            repeat.fail('"' + item + "\" does not give one value for each of \"" + names.join(' ') + '"');
        for (int n = 0; n < names.size(); ++n)
            scope.variables[names[n]] = values[n];
        append(elements, expandChildren(xml, scope));
    }
    return elements;
}

Expander::Elements Expander::expandTemplate(const Template& definition, Element use) const
{
    // The trail grows by one entry with each nested use, so its length shows the depth and stops
    // endless recursion.
    if (use.trail.size() > DEEPEST_TEMPLATE)
        use.fail('<' + use.tag + "> includes itself");

    // Keys move the whole of what the template makes; everything else is its content.
    Elements keys;
    Elements content;
    for (Element& child : use.children)
        (child.tag == "key" ? keys : content).push_back(std::move(child));

    // The body sees the constants, the text and its own parameters, but no variables of the user.
    // The pointer to the local content is valid because the expansion ends before this method
    // returns.
    Scope scope{definition.path, _constants, use.trail, &content};
    scope.variables["text"] = use.text;
    // The attributes of the definition are its parameters with their defaults. Those found on the
    // use are removed there, so what remains belongs to the object as a whole.
    for (const auto& [name, fallback] : definition.body.attributes()) {
        if (name != "tag")
            scope.variables[name] =
                use.has(name) ? use.attributes.take(name) : substituteIn(use, fallback, scope.variables);
    }

    Elements made = expandChildren(definition.body, scope);
    if (use.attributes.isEmpty() && keys.empty())
        return made;
    // The remaining attributes and keys need one object to act on. A single object takes them
    // itself, while anything else is wrapped in a group.
    const bool isOneObject = made.size() == 1 && words("clip pressable text use").contains(made[0].tag);
    Element result = isOneObject ? std::move(made[0]) : Element{.tag = "g", .children = std::move(made)};
    result.trail = use.trail;
    // Attributes of the use win: a template that makes a clip at x 5, used with x="20", gives a
    // clip at 20.
    result.attributes.insert(use.attributes);
    append(result.children, std::move(keys));
    return {std::move(result)};
}

void Expander::loadSvgFile(Element& svg, const Scope& scope) const
{
    const QString path = QFileInfo(scope.path).dir().filePath(svg.attributes.take("file"));
    if (!QFile::exists(path))
        svg.fail("there is no file " + path);
    Element root = copyOf(readXml(path), path);
    // Without a view box, the file's own width and height serve as one.
    svg.attributes["viewBox"] = root.get("viewBox", "0 0 " + root.get("width") + ' ' + root.get("height"));
    root.take("viewBox width height version xmlns xmlns:xlink x y");
    // The root lives on as a group, so a fill or stroke set on it still reaches its children.
    root.tag = "g";
    svg.children.push_back(std::move(root));
}

void Expander::applyStyles(Element& element) const
{
    if (!_styles.contains({element.tag, "default"}) && !element.has("style"))
        return;
    // A declaration such as "fill:red" is the drawing's own business.
    if (element.get("style").contains(':'))
        return;

    // Later layers overwrite earlier ones: the default, then the named styles in the order
    // written, then the element's own attributes. Sizes of 20, 40 and 30 in these layers give 30.
    QMap<QString, QString> attributes = _styles.value({element.tag, "default"});
    for (const QString& name : words(element.attributes.take("style"))) {
        if (!_styles.contains({element.tag, name}))
            element.fail(QString("<%1> has no style \"%2\"").arg(element.tag, name));
        attributes.insert(_styles[{element.tag, name}]);
    }
    attributes.insert(element.attributes);
    element.attributes = attributes;
}

} // namespace kardelo::packer
