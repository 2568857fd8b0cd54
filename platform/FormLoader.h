#pragma once
// Builds a window from its stored form description: creates every component by class name,
// applies its properties, binds the form class's fields and handlers by name, and resolves the
// references between components. Any name that does not resolve stops the load with EReadError.

#include <any>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/Graphics.h"
#include "platform/FormReader.h"
#include "platform/TComponent.h"

class TForm;

// What a window class declares about itself: its component fields and its handlers.
class TFormBinder {
public:
    template <class T>
    void Field(const std::string& name, T*& slot) {
        fields_[name] = [&slot](TComponent* c) {
            T* typed = dynamic_cast<T*>(c);
            if (typed) slot = typed;
            return typed != nullptr;
        };
    }

    template <class C, class... A>
    void Handler(const std::string& name, C* self, void (C::*method)(A...)) {
        handlers_[name] = std::function<void(A...)>([self, method](A... args) { (self->*method)(args...); });
    }

private:
    friend class TFormLoader;
    std::map<std::string, std::function<bool(TComponent*)>> fields_;
    std::map<std::string, std::any> handlers_;
};

class TFormLoader {
public:
    TFormLoader(TForm* form, TFormBinder& binder, std::string source);

    // Reads the description text into the form and its components.
    void Load(const std::string& text, const std::string& className);

    // Value readers for SetProperty; each fails the load when the value is of another kind.
    int Integer(const dfm::Value& v);
    bool Boolean(const dfm::Value& v);
    std::string String(const dfm::Value& v);
    std::string Ident(const dfm::Value& v);
    TColor Color(const dfm::Value& v);
    TCursor Cursor(const dfm::Value& v);
    std::vector<std::string> Strings(const dfm::Value& v);

    template <class E>
    E Enum(const dfm::Value& v, std::initializer_list<std::pair<const char*, E>> table) {
        const std::string id = Ident(v);
        for (const auto& entry : table)
            if (id == entry.first) return entry.second;
        Fail("unknown value '" + id + "'", v.line);
    }

    template <class E>
    unsigned Set(const dfm::Value& v, std::initializer_list<std::pair<const char*, E>> table) {
        if (v.kind != dfm::Value::Kind::Set) Fail("a set [...] was expected", v.line);
        unsigned bits = 0;
        for (const std::string& item : v.items) {
            bool found = false;
            for (const auto& entry : table)
                if (item == entry.first) {
                    bits |= unsigned(entry.second);
                    found = true;
                }
            if (!found) Fail("unknown set element '" + item + "'", v.line);
        }
        return bits;
    }

    // The form's handler of that name, which must have the event's type.
    template <class Fn>
    Fn Handler(const dfm::Value& v) {
        const std::string name = Ident(v);
        auto it = binder_.handlers_.find(name);
        if (it == binder_.handlers_.end()) Fail("the form has no handler '" + name + "'", v.line);
        const Fn* fn = std::any_cast<Fn>(&it->second);
        if (!fn) Fail("handler '" + name + "' does not fit this event", v.line);
        return *fn;
    }

    // Applies a "Font.Name", "Font.Height", "Font.Color", "Font.Charset" or "Font.Style" property to
    // the font; false for any other property.
    bool FontProperty(TFont& font, const std::string& name, const dfm::Value& v);

    // A reference to another component of the form, resolved once all are created.
    void Reference(const dfm::Value& v, std::function<bool(TComponent*)> assign);

    [[noreturn]] void Fail(const std::string& message, int line);

private:
    void ApplyProperties(TComponent* component, const dfm::Object& object);
    void CreateChildren(TComponent* parent, const dfm::Object& object);

    TForm* form_;
    TFormBinder& binder_;
    std::string source_;
    struct Fixup {
        std::string target;
        int line;
        std::function<bool(TComponent*)> assign;
    };
    std::vector<Fixup> fixups_;
    std::vector<TComponent*> created_;
};

// The component classes that descriptions may name.
using TComponentFactory = std::function<TComponent*(TComponent* owner)>;
void RegisterComponentClass(const std::string& className, TComponentFactory factory);
