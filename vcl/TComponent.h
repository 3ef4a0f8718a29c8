// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/TObject.h"

#include <string>
#include <string_view>
#include <vector>

namespace vcl {

class TDelivery;
class TMethodLookup;
struct TPropertyValue;

// A named object owned by another component, which destroys it in turn.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* Owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string Name) { m_name = std::move(Name); }
    TComponent* Owner() const { return m_owner; }
    TComponent* Components(int Index) const { return m_components.at(std::size_t(Index)); }
    TComponent* FindComponent(std::string_view Name) const;

    // Applies one property of a stored description, binding events through Methods; returns false for
    // a property the class lacks.
    virtual bool ReadProperty(std::string_view Name, const TPropertyValue& Value, const TMethodLookup& Methods);
    // Called once the whole description the component belongs to has been read.
    virtual void Loaded() { }

    // Where the events this component raises are run: its owner's delivery, up to the application's;
    // none for a component that no application owns.
    [[nodiscard]] virtual TDelivery* Delivery();

protected:
    // Destroys the owned components now rather than after the derived class's members.
    void DestroyComponents();

private:
    TComponent* m_owner;
    std::string m_name;
    std::vector<TComponent*> m_components;
};

}
