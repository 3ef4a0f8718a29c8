// SPDX-License-Identifier: MIT
#include "vcl/TReader.h"

#include "vcl/Exceptions.h"
#include "vcl/TControlRegistry.h"
#include "vcl/TForm.h"
#include "vcl/TMethodLookup.h"
#include "vcl/TPublished.h"

#include <cctype>

namespace vcl {

// Turns the text of a form description into a tree of nodes, then builds a form from that tree.
// The constructor does all the parsing line by line, with a stack of open objects, and leaves the
// root in m_root; ReadForm can then walk it without changing it. Values are parsed at once but
// checked against the property's type only when ReadProperties applies them. Both phases report
// through Fail, which is why nodes and properties carry their line numbers.
struct TReader::TNode {
    struct TProperty {
        // Kept because a value may be refused long after its line was parsed.
        int Line;
        std::string Name;
        TPropertyValue Value;
    };

    int Line = 0;
    std::string Name;
    std::string ClassName;
    std::vector<TProperty> Properties;
    std::vector<std::unique_ptr<TNode>> Children;
};

namespace {

[[noreturn]] void Fail(int line, const std::string& message)
{
    throw EReadError("Form description, line " + std::to_string(line) + ": " + message);
}

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// Property names may be dotted (Font.Height); names of objects, classes and set items may not.
enum class Dots { Allowed, Refused };

// An empty text or a leading digit is refused, which leaves texts such as 12 to be read as
// numbers.
bool IsIdentifier(std::string_view text, Dots dots)
{
    if (text.empty() || std::isdigit(static_cast<unsigned char>(text.front())))
        return false;
    for (char c : text) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && !(dots == Dots::Allowed && c == '.'))
            return false;
    }
    return true;
}

TPropertyValue ParseValue(std::string_view text, int line)
{
    TPropertyValue value;
    if (text.empty())
        Fail(line, "missing value");
    if (text.front() == '\'') {
        value.Kind = TPropertyValue::TKind::String;
        std::size_t i = 1;
        for (;;) {
            if (i >= text.size())
                Fail(line, "unterminated string");
            // A doubled quote stands for one quote and a single one ends the string: 'it''s' gives
            // it's, and '' gives an empty text.
            if (text[i] == '\'') {
                if (i + 1 < text.size() && text[i + 1] == '\'') {
                    value.Text += '\'';
                    i += 2;
                    continue;
                }
                break;
            }
            value.Text += text[i++];
        }
        // Here i is at the closing quote, which has to be the last character.
        if (i + 1 != text.size())
            Fail(line, "text after a string");
        return value;
    }
    if (text.front() == '[') {
        // A lone '[' is also its own last character and fails here, so there are at least two
        // characters below and size() - 2 cannot wrap.
        if (text.back() != ']')
            Fail(line, "unterminated set");
        value.Kind = TPropertyValue::TKind::Set;
        std::string_view items = Trimmed(text.substr(1, text.size() - 2));
        while (!items.empty()) {
            const std::size_t comma = items.find(',');
            // For [fsBold, fsItalic] the first round takes fsBold and leaves the rest after the
            // comma; trimming removes the blank before fsItalic. An empty set skips the loop.
            const std::string_view item = Trimmed(items.substr(0, comma));
            if (!IsIdentifier(item, Dots::Refused))
                Fail(line, "bad set element");
            value.Items.emplace_back(item);
            items = comma == std::string_view::npos ? std::string_view() : items.substr(comma + 1);
        }
        return value;
    }
    if (IsIdentifier(text, Dots::Allowed)) {
        value.Kind = TPropertyValue::TKind::Identifier;
        value.Text = text;
        return value;
    }
    std::string_view digits = text;
    const bool negative = digits.front() == '-';
    if (negative)
        digits.remove_prefix(1);
    // Eighteen digits stay below 10^18, which a long long holds, so the sum below cannot overflow.
    // A lone minus sign has no digits and fails too.
    if (digits.empty() || digits.size() > 18)
        Fail(line, "bad value '" + std::string(text) + "'");
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            Fail(line, "bad value '" + std::string(text) + "'");
        value.Integer = value.Integer * 10 + (c - '0');
    }
    // For -11 the loop builds 1, then 11, and the sign is applied last.
    if (negative)
        value.Integer = -value.Integer;
    return value;
}

// The handlers of one form, as its class publishes them.
class TPublishedMethods final : public TMethodLookup {
public:
    TPublishedMethods(TForm& form, const TPublished& published)
        : m_form(form)
        , m_published(published)
    {
    }

    TNotifyEvent Method(std::string_view Name) const override
    {
        TNotifyEvent handler = m_published.Method(m_form, Name);
        // Turns the empty event into an exception, which ReadProperties catches to add the line.
        if (!handler)
            throw EReadError("the form has no method " + std::string(Name));
        return handler;
    }

private:
    TForm& m_form;
    const TPublished& m_published;
};

}

TReader::TReader(std::string_view Text)
{
    // The objects not yet ended, innermost last. The pointers stay valid while Children grows,
    // since the vector moves the owning pointers and not the nodes.
    std::vector<TNode*> open;
    int line = 0;
    while (!Text.empty() || line == 0) {
        ++line;
        const std::size_t end = Text.find('\n');
        const std::string_view raw = Text.substr(0, end);
        Text = end == std::string_view::npos ? std::string_view() : Text.substr(end + 1);
        // Trimming drops the indentation and also the carriage return of a CRLF line end.
        const std::string_view current = Trimmed(raw);
        if (current.empty())
            continue;

        if (current.substr(0, 7) == "object ") {
            const std::string_view header = current.substr(7);
            const std::size_t colon = header.find(':');
            if (colon == std::string_view::npos)
                Fail(line, "expected 'object Name: Class'");
            auto node = std::make_unique<TNode>();
            node->Line = line;
            node->Name = Trimmed(header.substr(0, colon));
            node->ClassName = Trimmed(header.substr(colon + 1));
            if (!IsIdentifier(node->Name, Dots::Refused) || !IsIdentifier(node->ClassName, Dots::Refused))
                Fail(line, "expected 'object Name: Class'");
            // Taken before the node is moved into the tree, because the stack needs the address
            // afterwards.
            TNode* added = node.get();
            if (open.empty()) {
                if (m_root)
                    Fail(line, "a second root object");
                m_root = std::move(node);
            } else {
                open.back()->Children.push_back(std::move(node));
            }
            open.push_back(added);
        } else if (current == "end") {
            if (open.empty())
                Fail(line, "'end' without 'object'");
            open.pop_back();
        } else {
            // The first equals sign divides the line, so a string value may contain more of them,
            // as in Caption = 'a=b'.
            const std::size_t equals = current.find('=');
            if (open.empty() || equals == std::string_view::npos)
                Fail(line, "expected 'Property = Value'");
            const std::string_view name = Trimmed(current.substr(0, equals));
            if (!IsIdentifier(name, Dots::Allowed))
                Fail(line, "bad property name");
            open.back()->Properties.push_back(
                {line, std::string(name), ParseValue(Trimmed(current.substr(equals + 1)), line)});
        }
        if (Text.empty())
            break;
    }
    if (!m_root)
        Fail(line, "no object");
    if (!open.empty())
        Fail(line, "missing 'end'");
}

TReader::~TReader() = default;

// Published casts the form to its own class without a check, so the caller must pass a form of
// that class. A failure midway throws and leaves the properties and controls already applied in
// place.
void TReader::ReadForm(TForm& Form, const TPublished& Published) const
{
    const TPublishedMethods methods(Form, Published);
    if (m_root->ClassName != Published.ClassName())
        Fail(m_root->Line,
            "the description is of " + m_root->ClassName + ", not of " + std::string(Published.ClassName()));
    Form.SetName(m_root->Name);
    // The form's own properties are applied before any child exists, even those written below a
    // child in the text.
    ReadProperties(Form, *m_root, methods);

    for (const auto& child : m_root->Children) {
        // The parser accepts any depth of nesting, but a form built here has one level of
        // controls.
        if (!child->Children.empty())
            Fail(child->Line, child->Name + " cannot hold other controls");
        if (Form.FindComponent(child->Name))
            Fail(child->Line, "a second component named " + child->Name);
        const TControlRegistry::TCreate create = TControlRegistry::Find(child->ClassName);
        if (!create)
            Fail(child->Line, "class " + child->ClassName + " not found");
        std::unique_ptr<TControl> control = create(&Form);
        control->SetName(child->Name);
        // The control is still held by the unique_ptr, so if the form has no matching field it is
        // destroyed as the exception leaves.
        if (!Published.SetField(Form, child->Name, control.get()))
            Fail(child->Line, "the form has no field " + child->Name + " of class " + child->ClassName);
        TControl* added = control.release();
        Form.InsertControl(added);
        ReadProperties(*added, *child, methods);
    }
    // Reached only when every property and control was read without a failure.
    Form.Loaded();
}

void TReader::ReadProperties(TComponent& Component, const TNode& Node, const TMethodLookup& Methods)
{
    for (const TNode::TProperty& property : Node.Properties) {
        // Errors from the value accessors and the method lookup know no line; they are caught
        // here, like the unknown property, and thrown again with line, object and property in
        // front.
        try {
            if (!Component.ReadProperty(property.Name, property.Value, Methods))
                throw EReadError("property " + property.Name + " does not exist");
        } catch (const EReadError& error) {
            Fail(property.Line, Node.Name + "." + property.Name + ": " + error.what());
        }
    }
}

}
