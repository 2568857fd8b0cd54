#include "launcher/main.h"

#include <memory>

#include "launcher/SavingRule.h"
#include "launcher/about.h"
#include "screenpen/Unit1.h"

TWeak<Tmainfrm> mainfrm;

Tmainfrm::Tmainfrm(TComponent* owner) : TForm(owner, "Tmainfrm", "main") {}

void Tmainfrm::Bind(TFormBinder& b) {
    b.Field("Panel1", Panel1);
    b.Field("Panel2", Panel2);
    b.Field("SpeedButton1", SpeedButton1);
    b.Field("SpeedButton3", SpeedButton3);
    b.Field("SpeedButton4", SpeedButton4);
    b.Field("SpeedButton5", SpeedButton5);
    b.Field("SpeedButton6", SpeedButton6);
    b.Field("ColorDialog1", ColorDialog1);
    b.Field("SavePictureDialog1", SavePictureDialog1);
    b.Field("Timer2", Timer2);
    b.Field("Edit1", Edit1);
    b.Field("UpDown1", UpDown1);
    b.Field("SpeedButton2", SpeedButton2);
    b.Field("SpeedButton7", SpeedButton7);
    b.Field("Timer3", Timer3);
    b.Handler("FormShow", this, &Tmainfrm::FormShow);
    b.Handler("Panel2Click", this, &Tmainfrm::Panel2Click);
    b.Handler("SpeedButton1Click", this, &Tmainfrm::SpeedButton1Click);
    b.Handler("Timer2Timer", this, &Tmainfrm::Timer2Timer);
    b.Handler("SpeedButton3Click", this, &Tmainfrm::SpeedButton3Click);
    b.Handler("SpeedButton4Click", this, &Tmainfrm::SpeedButton4Click);
    b.Handler("SpeedButton5Click", this, &Tmainfrm::SpeedButton5Click);
    b.Handler("SpeedButton6Click", this, &Tmainfrm::SpeedButton6Click);
}

void Tmainfrm::FormShow(TObject*) {
    SetTop(0);
    SetLeft(600);
}

void Tmainfrm::Panel2Click(TObject*) {
    // The dialog opens on its own last colour, not on the swatch's.
    if (ColorDialog1->Execute()) Panel2->SetColor(ColorDialog1->Color());
}

void Tmainfrm::SpeedButton1Click(TObject*) {
    Hide();
    Timer2->SetEnabled(true);
}

void Tmainfrm::Timer2Timer(TObject*) {
    // The timer stops before the window is created, so one click makes exactly one attempt.
    Timer2->SetEnabled(false);
    try {
        Form1 = NewForm<TForm1>(Application);
    } catch (...) {
        // Without a screen pen nothing else would bring the launcher back.
        Show();
        throw;
    }
    Form1->Show();
}

void Tmainfrm::SpeedButton3Click(TObject*) {
    if (!SavePictureDialog1->Execute()) return;
    Hide();
    // The launcher comes back whatever happens below, before any error is reported.
    struct ShowAgain {
        Tmainfrm* launcher;
        ~ShowAgain() { launcher->Show(); }
    } showAgain{this};
    // The grab follows the hide at once, with no event handled in between.
    const int W = Screen->Width();
    const int H = Screen->Height();
    auto picture = std::make_unique<TPicture>();
    picture->Bitmap()->SetWidth(W);
    picture->Bitmap()->SetHeight(H);
    HDC dc = GetDC(0);
    {
        TCanvas screenCanvas;
        screenCanvas.SetHandle(dc);
        picture->Bitmap()->Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
    }
    ReleaseDC(0, dc);
    SavePicture(picture.get(), SavePictureDialog1->FileName(),
                SavePictureDialog1->FilterIndex() == 2 ? SavedFormat::Jpeg : SavedFormat::Bmp);
}

void Tmainfrm::SpeedButton4Click(TObject*) {
    // A new box for every click, shown without waiting.
    aboutfrm = NewForm<Taboutfrm>(Application);
    aboutfrm->Show();
}

void Tmainfrm::SpeedButton5Click(TObject*) {
    // Whether a paint program could be started is not reported.
    WinExec("mspaint.exe", SW_SHOW);
}

void Tmainfrm::SpeedButton6Click(TObject*) {
    Application->Terminate();
}
