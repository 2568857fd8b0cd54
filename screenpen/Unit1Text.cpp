// The screen pen's text panel: typed lines written onto the picture where the presenter
// double-clicked, one line every 20 pixels.

#include "screenpen/Unit1.h"

namespace {
constexpr int kLinePitch = 20;
}

void TForm1::Image1DblClick(TObject*) {
    Panel5->Show();
    Panel5->SetLeft(600);
    GetCursorPos(&TextOrigin);
    Shape1->SetLeft(TextOrigin.X);
    Shape1->SetTop(TextOrigin.Y);
    // From the closed state the caret is hidden, so it first shows at the first tick.
    Timer1->SetEnabled(true);
    Memo1->Lines()->Clear();
    Memo1->SetFocus();
    Image1->Canvas()->Font()->Assign(*FontDialog1->Font());
}

void TForm1::SpeedButton5Click(TObject*) {
    // The memo keeps its own font: the choice is for the written text only.
    if (FontDialog1->Execute()) Image1->Canvas()->Font()->Assign(*FontDialog1->Font());
}

void TForm1::SpeedButton17Click(TObject*) {
    TCanvas* canvas = Image1->Canvas();
    canvas->Brush()->SetStyle(bsClear);
    // An empty line still takes its row; a last empty line is not counted as a line.
    const int n = Memo1->Lines()->Count();
    for (int i = 0; i < n; ++i) canvas->TextOut(TextOrigin.X, TextOrigin.Y + kLinePitch * i, Memo1->Lines()->Strings(i));
    Image2->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
    CloseTextPanel();
}

void TForm1::SpeedButton10Click(TObject*) { CloseTextPanel(); }

void TForm1::CloseTextPanel() {
    Panel5->Hide();
    Timer1->SetEnabled(false);
    Shape1->Hide();
}

void TForm1::Timer1Timer(TObject*) { Shape1->SetVisible(!Shape1->Visible()); }
