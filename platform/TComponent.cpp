/*
 * Keeps the ownership tree: a component enters its owner's list when constructed, and on
 * destruction deletes what it owns before leaving that list.
 */
#include "platform/TComponent.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
    if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
    // Expires the token first, so a TWeak to this component already reads null while its owned
    // components are being destroyed.
    alive_.reset();
    DestroyComponents();
    if (owner_) {
        auto& list = owner_->components_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TComponent* TComponent::FindComponent(const std::string& name) const {
    for (TComponent* c : components_)
        if (c->name_ == name) return c;
    return nullptr;
}

void TComponent::DestroyComponents() {
    while (!components_.empty()) {
        TComponent* last = components_.back();
        delete last;  // removes itself from the list
    }
}

bool TComponent::SetProperty(const std::string&, const dfm::Value&, TFormLoader&) { return false; }
