/*
 * Turns the parsed tree of a form description into live components. Load parses the text, applies
 * the root's properties to the form, and then creates the children depth first through the class
 * registry, binding each to its field as it goes. While properties are applied, components call
 * back into the value readers, and references to other components are queued in a list of fixups,
 * because their targets may not exist yet. Once the tree is complete, Load resolves the fixups,
 * checks the fields and sends the Loaded calls.
 */
#include "platform/FormLoader.h"

#include <map>
#include <set>

#include "platform/ActnList.h"
#include "platform/Dialogs.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/TForm.h"

namespace {

// The table is a local static, filled on the first call, so a class registered during another
// file's static initialisation still finds it ready. Names are compared exactly, including case.
std::map<std::string, TComponentFactory>& Registry() {
    static std::map<std::string, TComponentFactory> registry = [] {
        std::map<std::string, TComponentFactory> r;
        r["TPanel"] = [](TComponent* o) { return new TPanel(o); };
        r["TSpeedButton"] = [](TComponent* o) { return new TSpeedButton(o); };
        r["TEdit"] = [](TComponent* o) { return new TEdit(o); };
        r["TUpDown"] = [](TComponent* o) { return new TUpDown(o); };
        r["TImage"] = [](TComponent* o) { return new TImage(o); };
        r["TShape"] = [](TComponent* o) { return new TShape(o); };
        r["TComboBox"] = [](TComponent* o) { return new TComboBox(o); };
        r["TTimer"] = [](TComponent* o) { return new TTimer(o); };
        r["TMemo"] = [](TComponent* o) { return new TMemo(o); };
        r["TActionList"] = [](TComponent* o) { return new TActionList(o); };
        r["TAction"] = [](TComponent* o) { return new TAction(o); };
        // The edit actions share one C++ class and differ in the constructor argument, so the
        // class name in the description selects the operation.
        r["TEditCut"] = [](TComponent* o) { return new TEditAction(o, TEditAction::Cut); };
        r["TEditCopy"] = [](TComponent* o) { return new TEditAction(o, TEditAction::Copy); };
        r["TEditPaste"] = [](TComponent* o) { return new TEditAction(o, TEditAction::Paste); };
        r["TEditSelectAll"] = [](TComponent* o) { return new TEditAction(o, TEditAction::SelectAll); };
        r["TEditUndo"] = [](TComponent* o) { return new TEditAction(o, TEditAction::Undo); };
        r["TEditDelete"] = [](TComponent* o) { return new TEditAction(o, TEditAction::Delete); };
        r["TFontDialog"] = [](TComponent* o) { return new TFontDialog(o); };
        r["TSavePictureDialog"] = [](TComponent* o) { return new TSavePictureDialog(o); };
        r["TScrollBox"] = [](TComponent* o) { return new TScrollBox(o); };
        r["TColorDialog"] = [](TComponent* o) { return new TColorDialog(o); };
        r["TPopupMenu"] = [](TComponent* o) { return new TPopupMenu(o); };
        r["TMenuItem"] = [](TComponent* o) { return new TMenuItem(o); };
        return r;
    }();
    return registry;
}

}  // namespace

// A name that is registered already gets the new factory, built-in classes included.
void RegisterComponentClass(const std::string& className, TComponentFactory factory) {
    Registry()[className] = std::move(factory);
}

TFormLoader::TFormLoader(TForm* form, TFormBinder& binder, std::string source)
    : form_(form), binder_(binder), source_(std::move(source)) {}

void TFormLoader::Fail(const std::string& message, int line) {
    throw EReadError(source_ + "(" + std::to_string(line) + "): " + message);
}

// The two lists filled during the load are not emptied here, so one loader object serves one load.
void TFormLoader::Load(const std::string& text, const std::string& className) {
    const dfm::Object root = dfm::Parse(text, source_);
    if (root.className != className)
        Fail("the description is of class '" + root.className + "', not '" + className + "'", root.line);
    form_->SetName(root.name);
    ApplyProperties(form_, root);
    CreateChildren(form_, root);

    // Runs after CreateChildren so that a property may name a component that stands later in the
    // text. An assign that returns false means the target has the wrong class.
    for (const Fixup& f : fixups_) {
        TComponent* target = form_->FindComponent(f.target);
        if (!target) Fail("no component named '" + f.target + "'", f.line);
        if (!f.assign(target)) Fail("component '" + f.target + "' is of the wrong class here", f.line);
    }
    // CreateChildren refuses a component without a field; this is the opposite check, so that no
    // declared field is left unbound.
    std::set<std::string> named;
    for (TComponent* c : created_) named.insert(c->Name());
    for (const auto& field : binder_.fields_)
        if (!named.count(field.first)) Fail("the form's field '" + field.first + "' has no component", root.line);
    // Loaded waits until references and fields are set. Parents come before their children, in
    // creation order, and the form comes last.
    for (TComponent* c : created_) c->Loaded();
    form_->Loaded();
}

// Properties take effect in the order of the text, and the first one that the component does not
// know ends the load.
void TFormLoader::ApplyProperties(TComponent* component, const dfm::Object& object) {
    for (const dfm::Property& p : object.properties)
        if (!component->SetProperty(p.name, p.value, *this))
            Fail("class " + object.className + " has no property '" + p.name + "'", p.line);
}

void TFormLoader::CreateChildren(TComponent* parent, const dfm::Object& object) {
    for (const dfm::Object& child : object.children) {
        auto factory = Registry().find(child.className);
        if (factory == Registry().end()) Fail("unknown class '" + child.className + "'", child.line);
        // A second component of the same name would overwrite the field slot of the first and make
        // references ambiguous.
        if (form_->FindComponent(child.name)) Fail("a component named '" + child.name + "' exists already", child.line);
        auto field = binder_.fields_.find(child.name);
        if (field == binder_.fields_.end()) Fail("the form has no field '" + child.name + "'", child.line);

        // The owner is the form at any depth; nesting is expressed separately, by SetParent or
        // AcceptChild below.
        TComponent* component = factory->second(form_);
        component->SetName(child.name);
        created_.push_back(component);
        // The binder's function stores the pointer if the cast to the field's type succeeds and
        // returns false otherwise.
        if (!field->second(component))
            Fail("the form's field '" + child.name + "' is not of class " + child.className, child.line);
        // Controls need a windowed parent. Other components may stand directly on the form, but
        // inside another component that parent has to accept them.
        if (auto* control = dynamic_cast<TControl*>(component)) {
            auto* container = dynamic_cast<TWinControl*>(parent);
            if (!container) Fail("control '" + child.name + "' must stand on a windowed control", child.line);
            control->SetParent(container);
        } else if (parent != form_ && !parent->AcceptChild(component)) {
            Fail("'" + child.name + "' cannot stand inside '" + object.name + "'", child.line);
        }
        // The parent is set before the properties are applied, and the component's own properties
        // come before its children.
        ApplyProperties(component, child);
        CreateChildren(component, child);
    }
}

// The lexer has already limited numbers to 32 bits, so narrowing to int loses nothing.
int TFormLoader::Integer(const dfm::Value& v) {
    if (v.kind != dfm::Value::Kind::Integer) Fail("a whole number was expected", v.line);
    return int(v.integer);
}

// The spelling must match exactly: "true" fails the load.
bool TFormLoader::Boolean(const dfm::Value& v) {
    if (v.kind == dfm::Value::Kind::Ident) {
        if (v.text == "True") return true;
        if (v.text == "False") return false;
    }
    Fail("True or False was expected", v.line);
}

std::string TFormLoader::String(const dfm::Value& v) {
    if (v.kind != dfm::Value::Kind::String) Fail("a quoted text was expected", v.line);
    return v.text;
}

std::string TFormLoader::Ident(const dfm::Value& v) {
    if (v.kind != dfm::Value::Kind::Ident) Fail("a name was expected", v.line);
    return v.text;
}

// A number is taken as the colour value itself; a name must be one that IdentToColor knows.
TColor TFormLoader::Color(const dfm::Value& v) {
    if (v.kind == dfm::Value::Kind::Integer) return TColor(v.integer);
    TColor c;
    if (v.kind == dfm::Value::Kind::Ident && IdentToColor(v.text, c)) return c;
    Fail("a colour was expected", v.line);
}

TCursor TFormLoader::Cursor(const dfm::Value& v) {
    return Enum<TCursor>(v, {{"crDefault", crDefault}, {"crNone", crNone}, {"crArrow", crArrow},
                             {"crCross", crCross}, {"crIBeam", crIBeam}, {"crHandPoint", crHandPoint}});
}

std::vector<std::string> TFormLoader::Strings(const dfm::Value& v) {
    if (v.kind != dfm::Value::Kind::StringList) Fail("a list of texts was expected", v.line);
    return v.items;
}

// A false result means the name is not a font property, so the caller can try others; a bad value
// for a known name fails the load instead.
bool TFormLoader::FontProperty(TFont& font, const std::string& name, const dfm::Value& v) {
    if (name == "Font.Name") font.SetName(String(v));
    else if (name == "Font.Height") font.SetHeight(Integer(v));
    else if (name == "Font.Color") font.SetColor(Color(v));
    else if (name == "Font.Charset") font.SetCharset(Integer(v));
    else if (name == "Font.Style")
        font.SetStyle(Set<TFontStyleBit>(v, {{"fsBold", fsBold}, {"fsItalic", fsItalic}, {"fsUnderline", fsUnderline},
                                            {"fsStrikeOut", fsStrikeOut}}));
    else return false;
    return true;
}

// The kind of the value is checked at once, but assign runs later in Load, so whatever it captures
// must live until then.
void TFormLoader::Reference(const dfm::Value& v, std::function<bool(TComponent*)> assign) {
    fixups_.push_back(Fixup{Ident(v), v.line, std::move(assign)});
}
