#pragma once
// Components own the components created with them as owner and destroy them with themselves.
// A weak reference (TWeak) to a component reads null once the component is freed.

#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Types.h"

class TFormLoader;
namespace dfm {
struct Value;
}

class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;
    TComponent(const TComponent&) = delete;
    TComponent& operator=(const TComponent&) = delete;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    int ComponentCount() const { return int(components_.size()); }
    TComponent* Components(int index) const { return components_.at(size_t(index)); }
    TComponent* FindComponent(const std::string& name) const;
    // Destroys the owned components, newest first, so children go before their parents.
    void DestroyComponents();

    // Applies one property of a stored form description; false when the class has no such property.
    virtual bool SetProperty(const std::string& name, const dfm::Value& value, TFormLoader& loader);
    // Called once every component of the description has its properties and references.
    virtual void Loaded() {}
    // Takes a component that a description nests inside this one (other than a control, which
    // stands on its parent); false when this class holds no such component.
    virtual bool AcceptChild(TComponent*) { return false; }

    // Expires when this component is destroyed.
    std::weak_ptr<void> AliveToken() const { return alive_; }

private:
    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class T>
class TWeak {
public:
    TWeak() = default;
    TWeak(T* p) { *this = p; }  // NOLINT: assigned like a plain pointer
    TWeak& operator=(T* p) {
        ptr_ = p;
        token_ = p ? p->AliveToken() : std::weak_ptr<void>();
        return *this;
    }
    T* get() const { return token_.expired() ? nullptr : ptr_; }
    // Using a freed window is reported as an error rather than touching freed memory.
    T* operator->() const {
        T* p = get();
        if (!p) throw EAccessViolation("Access violation: the object no longer exists");
        return p;
    }
    explicit operator bool() const { return get() != nullptr; }
    operator T*() const { return get(); }  // NOLINT

private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> token_;
};
