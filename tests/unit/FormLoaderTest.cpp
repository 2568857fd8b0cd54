/*
 * Loads a form from a textual description and checks both the finished window and the errors for
 * descriptions that do not fit it. The good description in kGood is the common base: one test
 * inspects what it builds, another breaks it in one place per case through Replace, and a third
 * loads it into a form whose create handler throws. TTestForm::Bind supplies the fields and
 * handlers against which the loader resolves the names in the text.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Platform.h"
#include "tests/support/TestSupport.h"

namespace {

class TTestForm : public TForm {
public:
    explicit TTestForm(TComponent* owner) : TForm(owner, "TTestForm", "test") {}
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TTimer* Timer1 = nullptr;
    int clicks = 0;
    int created = 0;
    void Panel1Click(TObject*) { ++clicks; }
    void FormCreate(TObject*) { ++created; }
    // The extra TCloseAction parameter gives this handler a different type from the click handler,
    // which the "handler of another type" case depends on.
    void FormClose(TObject*, TCloseAction& action) { action = caFree; }

protected:
    void Bind(TFormBinder& b) override {
        b.Field("Panel1", Panel1);
        b.Field("Edit1", Edit1);
        b.Field("UpDown1", UpDown1);
        b.Field("Timer1", Timer1);
        b.Handler("Panel1Click", this, &TTestForm::Panel1Click);
        b.Handler("FormCreate", this, &TTestForm::FormCreate);
        b.Handler("FormClose", this, &TTestForm::FormClose);
    }
};

// The error cases search this text for exact pieces, line breaks and indentation included, so a
// change here may need the same change in their search strings.
const char* kGood = R"(object TestForm: TTestForm
  Caption = 'Test'
  ClientWidth = 200
  ClientHeight = 100
  OnCreate = FormCreate
  OnClose = FormClose
  object Panel1: TPanel
    Left = 5
    Top = 4
    Width = 38
    Height = 30
    BevelInner = bvLowered
    BevelWidth = 2
    Color = clRed
    Hint = '画笔颜色'
    ShowHint = True
    OnClick = Panel1Click
    object Edit1: TEdit
      Left = 2
      Top = 3
      Width = 20
      Height = 20
      Font.Name = '宋体'
      Font.Height = -16
      Font.Color = clNavy
      ReadOnly = True
    end
  end
  object UpDown1: TUpDown
    Associate = Edit1
    Min = 1
    Max = 100
    Position = 7
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 80
  end
end
)";

// If InitFormFromText throws, the unique_ptr destroys the partly built form during unwinding, and
// that takes it off Application's component list again.
std::unique_ptr<TTestForm> Load(const std::string& text) {
    std::unique_ptr<TTestForm> form(new TTestForm(Application));
    form->InitFormFromText(text);
    return form;
}

// Only the first occurrence is replaced. A piece that is not found fails the test, since the case
// would otherwise load the unchanged good description.
std::string Replace(std::string text, const std::string& what, const std::string& with) {
    const size_t at = text.find(what);
    EXPECT_NE(at, std::string::npos) << what;
    if (at != std::string::npos) text.replace(at, what.size(), with);
    return text;
}

}  // namespace

TEST(FormLoader, BuildsComponentsWithPropertiesFieldsHandlersAndReferences) {
    auto form = Load(kGood);
    EXPECT_EQ(form->Name(), "TestForm");
    // The create handler has already run, exactly once, by the time InitFormFromText returns.
    EXPECT_EQ(form->created, 1);
    ASSERT_NE(form->Panel1, nullptr);
    EXPECT_EQ(form->Panel1->BoundsRect(), Bounds(5, 4, 38, 30));
    EXPECT_EQ(form->Panel1->Color(), clRed);
    EXPECT_EQ(form->Panel1->Hint(), "画笔颜色");
    EXPECT_EQ(form->Panel1->BevelInner(), bvLowered);
    // Edit1 is nested in Panel1, which makes the panel its parent, yet it is still bound to a
    // field of the form and is found by name from UpDown1 outside the panel.
    EXPECT_EQ(form->Edit1->Parent(), form->Panel1);
    EXPECT_EQ(form->Edit1->Font().Name(), "宋体");
    EXPECT_EQ(form->Edit1->Font().Color(), clNavy);
    EXPECT_TRUE(form->Edit1->ReadOnly());
    EXPECT_EQ(form->UpDown1->Associate(), form->Edit1);
    EXPECT_EQ(form->Edit1->Text(), "7");  // the up-down control writes its position into the field
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), 80);
    Click(form->Panel1);
    EXPECT_EQ(form->clicks, 1);
}

TEST(FormLoader, RejectsEveryNameThatDoesNotResolve) {
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Each case carries one fault and a fragment its message must contain. Turning Timer1 into a
    // TPanel also drops the timer's properties, so that they cannot raise a different error before
    // the class mismatch is noticed.
    const Case cases[] = {
        {"unknown class", Replace(kGood, "Timer1: TTimer", "Timer1: TFooBar"), "unknown class 'TFooBar'"},
        {"unknown property", Replace(kGood, "Interval = 80", "Intervall = 80"), "no property 'Intervall'"},
        {"missing handler", Replace(kGood, "OnClick = Panel1Click", "OnClick = Panel9Click"), "no handler 'Panel9Click'"},
        {"handler of another type", Replace(kGood, "OnClick = Panel1Click", "OnClick = FormClose"), "does not fit"},
        {"component without field", Replace(kGood, "object Timer1: TTimer", "object Timer2: TTimer"), "no field 'Timer2'"},
        {"field without component", Replace(kGood, "  object Timer1: TTimer\n    Enabled = False\n    Interval = 80\n  end\n", ""),
         "field 'Timer1' has no component"},
        {"field of another class", Replace(kGood, "object Timer1: TTimer\n    Enabled = False\n    Interval = 80",
                                           "object Timer1: TPanel"), "not of class TPanel"},
        {"missing reference", Replace(kGood, "Associate = Edit1", "Associate = Edit9"), "no component named 'Edit9'"},
        {"reference of another class", Replace(kGood, "Associate = Edit1", "Associate = Timer1"), "wrong class"},
        {"description of another form", Replace(kGood, "TestForm: TTestForm", "TestForm: TOther"), "not 'TTestForm'"},
        {"value of another kind", Replace(kGood, "Left = 5", "Left = 'five'"), "whole number"},
        {"unknown enumeration value", Replace(kGood, "bvLowered", "bvSideways"), "unknown value 'bvSideways'"},
        {"unknown colour", Replace(kGood, "clRed", "clRedd"), "colour"},
        {"broken syntax", Replace(kGood, "Left = 5", "Left 5"), "test.dfm("},
    };
    for (const Case& c : cases) {
        const int before = Application->ComponentCount();
        try {
            Load(c.text);
            ADD_FAILURE() << c.what << ": loaded";
        } catch (const EReadError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            // rfind with position 0 matches only at the very start, so this demands that the
            // message begins with the source name and an opening bracket, for faults found after
            // parsing as well as for broken syntax.
            EXPECT_EQ(std::string(e.what()).rfind("test.dfm(", 0), 0u) << c.what << ": " << e.what();
        }
        EXPECT_EQ(Application->ComponentCount(), before) << c.what << ": a half-built window was left behind";
    }
}

TEST(FormLoader, ErrorInTheCreateHandlerIsReportedAndTheWindowStillMade) {
    class TFailing : public TTestForm {
    public:
        using TTestForm::TTestForm;
        void Boom(TObject*) { throw Exception("create failed"); }

    protected:
        void Bind(TFormBinder& b) override {
            TTestForm::Bind(b);
            // The base class has already bound "FormCreate", so this second binding under the same
            // name has to win. It must stay after the call to TTestForm::Bind.
            b.Handler("FormCreate", this, &TFailing::Boom);
        }
    };
    // The responder has to exist before the form is loaded, because the error message appears
    // while InitFormFromText is still running.
    ScriptedResponder responder;
    std::unique_ptr<TFailing> form(new TFailing(Application));
    form->InitFormFromText(kGood);
    ASSERT_EQ(responder.messages.size(), 1u);
    EXPECT_EQ(responder.messages[0].text, "create failed");
    EXPECT_EQ(responder.messages[0].caption, Application->Title());
    EXPECT_EQ(responder.messages[0].flags, MB_OK | MB_ICONSTOP);
    // The exception from the handler does not leave InitFormFromText, so the form and its
    // components remain usable.
    EXPECT_NE(form->Panel1, nullptr);
}
