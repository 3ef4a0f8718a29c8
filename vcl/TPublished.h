// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TObject.h"

#include <functional>
#include <string_view>
#include <vector>

namespace vcl {

class TComponent;
class TForm;

// What a form class makes known to the reader of its stored description: its name, the description
// itself, and its component fields and event handlers by name.
class TPublished {
public:
    virtual ~TPublished() = default;
    virtual std::string_view ClassName() const = 0;
    virtual std::string_view Description() const = 0;
    // Stores the component in the field of that name; false if there is none or its class differs.
    virtual bool SetField(TForm& Form, std::string_view Name, TComponent* Component) const = 0;
    // The handler of that name bound to the form, or an empty event if there is none.
    virtual TNotifyEvent Method(TForm& Form, std::string_view Name) const = 0;
};

template <class TFormClass>
class TPublishedForm final : public TPublished {
public:
    struct TField {
        std::string_view Name;
        std::function<bool(TFormClass&, TComponent*)> Set;
    };
    struct TMethod {
        std::string_view Name;
        void (TFormClass::*Handler)(TObject*);
    };

    template <class TComponentClass>
    static TField Field(std::string_view Name, TComponentClass* TFormClass::*Member)
    {
        // The classes of the form's fields are the ones its description may name.
        TComponentClass::Register();
        return {Name, [Member](TFormClass& form, TComponent* component) {
                    auto* typed = dynamic_cast<TComponentClass*>(component);
                    if (!typed)
                        return false;
                    form.*Member = typed;
                    return true;
                }};
    }

    TPublishedForm(std::string_view ClassName, std::string_view (*Description)(), std::vector<TField> Fields,
        std::vector<TMethod> Methods)
        : m_className(ClassName)
        , m_description(Description)
        , m_fields(std::move(Fields))
        , m_methods(std::move(Methods))
    {
    }

    std::string_view ClassName() const override { return m_className; }
    std::string_view Description() const override { return m_description(); }

    bool SetField(TForm& Form, std::string_view Name, TComponent* Component) const override
    {
        for (const TField& field : m_fields) {
            if (field.Name == Name)
                return field.Set(static_cast<TFormClass&>(Form), Component);
        }
        return false;
    }

    TNotifyEvent Method(TForm& Form, std::string_view Name) const override
    {
        for (const TMethod& method : m_methods) {
            if (method.Name == Name) {
                auto* form = &static_cast<TFormClass&>(Form);
                auto handler = method.Handler;
                return [form, handler](TObject* Sender) { (form->*handler)(Sender); };
            }
        }
        return {};
    }

private:
    std::string_view m_className;
    std::string_view (*m_description)();
    std::vector<TField> m_fields;
    std::vector<TMethod> m_methods;
};

}
