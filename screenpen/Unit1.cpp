#include "screenpen/Unit1.h"

#include "launcher/main.h"

TWeak<TForm1> Form1;
int MagnifierSourceHalf = 0;
int MagnifierHalf = 0;
int EraserW = 0;
int EraserH = 0;
int EraserSize = 0;
TPoint TextOrigin{};

TForm1::TForm1(TComponent* owner) : TForm(owner, "TForm1", "Unit1") {}

void TForm1::Bind(TFormBinder& b) {
    b.Field("Image1", Image1);
    b.Field("Image2", Image2);
    b.Field("Image3", Image3);
    b.Field("Shape1", Shape1);
    b.Field("Panel2", Panel2);
    b.Field("Panel3", Panel3);
    b.Field("Edit1", Edit1);
    b.Field("UpDown1", UpDown1);
    b.Field("ComboBox1", ComboBox1);
    b.Field("SpeedButton2", SpeedButton2);
    b.Field("SpeedButton3", SpeedButton3);
    b.Field("SpeedButton4", SpeedButton4);
    b.Field("SpeedButton7", SpeedButton7);
    b.Field("SpeedButton6", SpeedButton6);
    b.Field("ColorDialog1", ColorDialog1);
    b.Field("Timer1", Timer1);
    b.Handler("FormCreate", this, &TForm1::FormCreate);
    b.Handler("FormShow", this, &TForm1::FormShow);
    b.Handler("FormClose", this, &TForm1::FormClose);
    b.Handler("SpeedButton4Click", this, &TForm1::SpeedButton4Click);
    b.Handler("SpeedButton6Click", this, &TForm1::SpeedButton6Click);
}

void TForm1::FormCreate(TObject*) {
    CursorShown = true;
    // The medium size preset.
    MagnifierSourceHalf = 35;
    MagnifierHalf = 65;
    EraserSize = 50;
    EraserW = 15;
    EraserH = 25;
    StartX = LastX = StartY = LastY = 0;
    Edit1->SetText(mainfrm->Edit1->Text());
}

void TForm1::FormShow(TObject*) {
    // This runs before the window is first visible, and the launcher hid itself at least 80 ms
    // ago, so the grabs hold neither window.
    ScreenBitmap = std::make_unique<TBitmap>();
    RefreshBitmap = std::make_unique<TBitmap>();
    const int W = Screen->Width();
    const int H = Screen->Height();
    ScreenBitmap->SetWidth(W);
    ScreenBitmap->SetHeight(H);
    HDC dc = GetDC(0);
    {
        TCanvas screenCanvas;
        screenCanvas.SetHandle(dc);
        ScreenBitmap->Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
        RefreshBitmap->SetWidth(W);
        RefreshBitmap->SetHeight(H);
        RefreshBitmap->Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
    }
    ReleaseDC(0, dc);

    Image1->Picture()->SetBitmap(ScreenBitmap.get());
    Image1->SetWidth(Image1->Picture()->Bitmap()->Width());
    Image1->SetHeight(Image1->Picture()->Bitmap()->Height());
    Image2->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
    Image3->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
    ScreenBitmap.reset();

    // Borderless and maximised, the window covers the primary display from its corner, so
    // screen, window and picture coordinates are the same.
    Form1->SetWindowState(wsMaximized);
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(pmNot);
    Panel3->SetColor(mainfrm->Panel2->Color());
    Edit1->SetText(mainfrm->Edit1->Text());
    canvas->Pen()->SetColor(Panel3->Color());
    canvas->Brush()->SetStyle(bsClear);
    Panel2->SetLeft(600);
}

void TForm1::SpeedButton4Click(TObject*) {
    Image1->Picture()->SetBitmap(RefreshBitmap.get());
    Image2->Picture()->SetBitmap(RefreshBitmap.get());
    // The new picture's canvas starts with the default pen and brush.
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(pmNot);
    canvas->Pen()->SetColor(Panel3->Color());
    canvas->Pen()->SetWidth(StrToInt(Edit1->Text()));
    canvas->Brush()->SetStyle(bsClear);
}

void TForm1::SpeedButton6Click(TObject*) {
    Form1->Close();
    mainfrm->Show();
}

void TForm1::FormClose(TObject*, TCloseAction& Action) {
    mainfrm->Show();
    Action = caFree;
}
