/*
 * Opens, resets and closes the full-screen drawing window. FormCreate sets the tool sizes and
 * stroke state, then FormShow grabs the screen and fills three pictures from it: Image1 is drawn
 * on, Image2 is the clean copy the magnifier reads, and Image3 is the opening screen the eraser
 * reads. RefreshBitmap keeps a further grab for as long as the form lives, so the refresh button
 * can start over. Colour and pen width come from the launcher's controls, so mainfrm must exist
 * before this form, and it is shown again when the form closes.
 */
#include "screenpen/Unit1.h"

#include "launcher/main.h"
#include "screenpen/SizePresets.h"
#include "screenpen/ToolMenu.h"

// A weak handle that does not keep the form alive. It reads null once the form has been freed, so
// test it before using it outside the form's own handlers.
TWeak<TForm1> Form1;
// These sizes are globals, so they outlast a form. FormCreate puts the medium preset back for each
// new window, and ComboBox1Change replaces all five together.
int MagnifierSourceHalf = 0;
int MagnifierHalf = 0;
int EraserW = 0;
int EraserH = 0;
int EraserSize = 0;
// Set from the pointer at a double-click and read when the typed text is written. With Y at 300,
// the third line lands at 300 + 20 * 2 = 340.
TPoint TextOrigin{};

TForm1::TForm1(TComponent* owner) : TForm(owner, "TForm1", "Unit1") {}

// The compiler cannot check these strings against the members beside them, so a swapped pair of
// the same type still builds. Keep each string and its member in step.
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
    b.Field("PopupMenu1", PopupMenu1);
    b.Field("N1", N1);
    b.Field("N2", N2);
    b.Field("N3", N3);
    b.Field("N4", N4);
    b.Field("Panel5", Panel5);
    b.Field("Memo1", Memo1);
    b.Field("SpeedButton12", SpeedButton12);
    b.Field("SpeedButton13", SpeedButton13);
    b.Field("SpeedButton16", SpeedButton16);
    b.Field("SpeedButton14", SpeedButton14);
    b.Field("SpeedButton15", SpeedButton15);
    b.Field("SpeedButton5", SpeedButton5);
    b.Field("SpeedButton17", SpeedButton17);
    b.Field("SpeedButton10", SpeedButton10);
    b.Field("FontDialog1", FontDialog1);
    b.Field("ActionList1", ActionList1);
    b.Field("EditCut1", EditCut1);
    b.Field("EditCopy1", EditCopy1);
    b.Field("EditPaste1", EditPaste1);
    b.Field("EditSelectAll1", EditSelectAll1);
    b.Field("EditUndo1", EditUndo1);
    b.Field("EditDelete1", EditDelete1);
    b.Field("Panel1", Panel1);
    b.Field("Panel4", Panel4);
    b.Field("ScrollBox1", ScrollBox1);
    b.Field("Image4", Image4);
    b.Field("SpeedButton1", SpeedButton1);
    b.Field("SpeedButton8", SpeedButton8);
    b.Field("SpeedButton9", SpeedButton9);
    b.Field("SpeedButton11", SpeedButton11);
    b.Field("SavePictureDialog1", SavePictureDialog1);
    b.Handler("FormCreate", this, &TForm1::FormCreate);
    b.Handler("FormShow", this, &TForm1::FormShow);
    b.Handler("FormClose", this, &TForm1::FormClose);
    b.Handler("SpeedButton4Click", this, &TForm1::SpeedButton4Click);
    b.Handler("SpeedButton6Click", this, &TForm1::SpeedButton6Click);
    b.Handler("Image1MouseDown", this, &TForm1::Image1MouseDown);
    b.Handler("Image1MouseMove", this, &TForm1::Image1MouseMove);
    b.Handler("Image1MouseUp", this, &TForm1::Image1MouseUp);
    b.Handler("N1Click", this, &TForm1::N1Click);
    b.Handler("N2Click", this, &TForm1::N2Click);
    b.Handler("N3Click", this, &TForm1::N3Click);
    b.Handler("N4Click", this, &TForm1::N4Click);
    b.Handler("N1DrawItem", this, &TForm1::N1DrawItem);
    b.Handler("N2DrawItem", this, &TForm1::N2DrawItem);
    b.Handler("N3DrawItem", this, &TForm1::N3DrawItem);
    b.Handler("N4DrawItem", this, &TForm1::N4DrawItem);
    b.Handler("Panel3Click", this, &TForm1::Panel3Click);
    b.Handler("Edit1Change", this, &TForm1::Edit1Change);
    b.Handler("SpeedButton2Click", this, &TForm1::SpeedButton2Click);
    b.Handler("SpeedButton3Click", this, &TForm1::SpeedButton3Click);
    b.Handler("ComboBox1Change", this, &TForm1::ComboBox1Change);
    b.Handler("Image1DblClick", this, &TForm1::Image1DblClick);
    b.Handler("SpeedButton5Click", this, &TForm1::SpeedButton5Click);
    b.Handler("SpeedButton17Click", this, &TForm1::SpeedButton17Click);
    b.Handler("SpeedButton10Click", this, &TForm1::SpeedButton10Click);
    b.Handler("Timer1Timer", this, &TForm1::Timer1Timer);
    b.Handler("SpeedButton7Click", this, &TForm1::SpeedButton7Click);
    b.Handler("SpeedButton1Click", this, &TForm1::SpeedButton1Click);
    b.Handler("SpeedButton8Click", this, &TForm1::SpeedButton8Click);
    b.Handler("SpeedButton9Click", this, &TForm1::SpeedButton9Click);
    b.Handler("SpeedButton11Click", this, &TForm1::SpeedButton11Click);
}

void TForm1::FormCreate(TObject*) {
    // True means no lens is on the picture. Were it false here, the first mouse release would
    // raise the cursor count and paint a lens-sized patch at the stored magnifier point.
    CursorShown = true;
    // With the medium preset a 70-pixel square (2 * 35) is stretched over a 130-pixel lens (2 *
    // 65), about 1.86 times.
    MagnifierSourceHalf = kMediumPreset.magnifierSourceHalf;
    MagnifierHalf = kMediumPreset.magnifierHalf;
    EraserSize = kMediumPreset.eraserSize;
    EraserW = kMediumPreset.eraserW;
    EraserH = kMediumPreset.eraserH;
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
    // A null window handle asks for the device context of the whole screen, and it has to be given
    // back with ReleaseDC.
    HDC dc = GetDC(0);
    {
        // The inner block destroys the canvas before the device context it draws through is
        // released.
        TCanvas screenCanvas;
        screenCanvas.SetHandle(dc);
        ScreenBitmap->Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
        RefreshBitmap->SetWidth(W);
        RefreshBitmap->SetHeight(H);
        RefreshBitmap->Canvas()->CopyRect(Rect(0, 0, W, H), &screenCanvas, Rect(0, 0, W, H));
    }
    ReleaseDC(0, dc);

    Image1->Picture()->SetBitmap(ScreenBitmap.get());
    // Sizing the control to its bitmap makes one control pixel one picture pixel, so mouse
    // positions can be used as canvas coordinates unchanged.
    Image1->SetWidth(Image1->Picture()->Bitmap()->Width());
    Image1->SetHeight(Image1->Picture()->Bitmap()->Height());
    Image2->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
    Image3->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
    ScreenBitmap.reset();

    // Borderless and maximised, the window covers the primary display from its corner, so
    // screen, window and picture coordinates are the same.
    Form1->SetWindowState(wsMaximized);
    TCanvas* canvas = Image1->Canvas();
    // This is only a starting state, since every mouse move of a stroke sets the pen's mode,
    // colour and width again before drawing.
    canvas->Pen()->SetMode(pmNot);
    // The swatch has to take the launcher's colour first, because the pen below is coloured from
    // the swatch.
    Panel3->SetColor(mainfrm->Panel2->Color());
    Edit1->SetText(mainfrm->Edit1->Text());
    canvas->Pen()->SetColor(Panel3->Color());
    // A clear brush leaves the picture visible inside rectangles and ellipses.
    canvas->Brush()->SetStyle(bsClear);
    Panel2->SetLeft(600);
}

void TForm1::SpeedButton4Click(TObject*) {
    Image1->Picture()->SetBitmap(RefreshBitmap.get());
    // The magnifier reads Image2, so without this line the lens would still show the strokes just
    // wiped. Image3 needs no reset, as nothing draws on it.
    Image2->Picture()->SetBitmap(RefreshBitmap.get());
    // The new picture's canvas starts with the default pen and brush.
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(pmNot);
    canvas->Pen()->SetColor(Panel3->Color());
    canvas->Pen()->SetWidth(StrToInt(Edit1->Text()));
    canvas->Brush()->SetStyle(bsClear);
    if (Panel1->Visible()) Panel1->Hide();
}

void TForm1::SpeedButton6Click(TObject*) {
    Form1->Close();
    // FormClose asks for this form to be freed, so the code after Close touches only the global
    // mainfrm and no member.
    mainfrm->Show();
}

void TForm1::FormClose(TObject*, TCloseAction& Action) {
    mainfrm->Show();
    // Freeing the form instead of hiding it also releases RefreshBitmap, so a later window has to
    // take its own grab.
    Action = caFree;
}
