// The screen pen's drawing tools: the stroke handlers, the shapes with their rubber bands, the
// eraser, the magnifier, the size presets and the tool menu.

#include "launcher/main.h"
#include "screenpen/SizePresets.h"
#include "screenpen/ToolMenu.h"
#include "screenpen/Unit1.h"

void TForm1::Image1MouseDown(TObject*, TMouseButton, TShiftState, int X, int Y) {
    // Any button starts a stroke; nothing is drawn at the press.
    Drawing = true;
    Image1->Canvas()->MoveTo(X, Y);
    Origin = Point(X, Y);
    MovePt = Origin;
    StartX = X;
    StartY = Y;
    LastX = X;
    LastY = Y;
    EraserX = X;
    EraserY = Y;
    if (Panel1->Visible()) Panel1->Hide();
}

void TForm1::Image1MouseMove(TObject*, TShiftState, int X, int Y) {
    if (!Drawing) return;
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetColor(Panel3->Color());
    canvas->Pen()->SetWidth(StrToInt(Edit1->Text()));
    canvas->Brush()->SetStyle(bsClear);
    // The band is taken off by drawing it once more in the self-inverting mode: no copy of the
    // picture is kept for it.
    DrawShape(Origin, MovePt, pmNotXor);
    MovePt = Point(X, Y);
    DrawShape(Origin, MovePt, pmNotXor);
    if (Tool == 0) {
        canvas->Pen()->SetMode(pmCopy);
        Image1->SetCursor(crCross);
        canvas->MoveTo(LastX, LastY);
        canvas->LineTo(X, Y);
        LastX = X;
        LastY = Y;
    }
    if (Tool == 4) MagnifierMove(X, Y);
    if (Tool == 5) EraserMove(X, Y);
    if (Tool == 6) SnapshotMove(X, Y);
}

void TForm1::Image1MouseUp(TObject*, TMouseButton, TShiftState, int X, int Y) {
    if (Tool == 5) RestoreBackground(EraserX, EraserY, EraserSize);
    if (Tool == 6) TakeSnapshot(X, Y);
    // The lens goes before the clean copy is taken, so the clean copy never holds one.
    if (!CursorShown) {
        CursorShown = true;
        ShowCursor(true);
        MagnifyAt(MagnifierX, MagnifierY, MagnifierHalf);
    }
    if (Drawing) {
        // Drawn over the last band in copy mode, it covers the band when released where the last
        // move was.
        DrawShape(Origin, Point(X, Y), pmCopy);
        Image2->Picture()->Bitmap()->Assign(Image1->Picture()->Bitmap());
        Drawing = false;
    }
}

void TForm1::DrawShape(TPoint TopLeft, TPoint BottomRight, TPenMode AMode) {
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(AMode);
    switch (Tool) {
        case 1:
            canvas->MoveTo(TopLeft.X, TopLeft.Y);
            if (BottomRight != TopLeft) canvas->LineTo(BottomRight.X, BottomRight.Y);
            break;
        case 2: canvas->Rectangle(TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y); break;
        case 3: canvas->Ellipse(TopLeft.X, TopLeft.Y, BottomRight.X, BottomRight.Y); break;
        default: break;
    }
}

void TForm1::EraserMove(int X, int Y) {
    // The outline follows the pointer's own screen position, which on this window is also its
    // place on the picture.
    TPoint p;
    GetCursorPos(&p);
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(pmCopy);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetColor(clSkyBlue);
    canvas->Brush()->SetStyle(bsSolid);
    RestoreBackground(EraserX, EraserY, EraserSize);
    canvas->RoundRect(p.X - 6, p.Y - 4, p.X + EraserW, p.Y + EraserH, EraserW / 2, EraserH / 2);
    EraserX = X;
    EraserY = Y;
}

void TForm1::MagnifierMove(int X, int Y) {
    Image1->SetCursor(crHandPoint);
    EraserX = X;
    EraserY = Y;
    if (CursorShown) {
        MagnifierX = X;
        MagnifierY = Y;
        CursorShown = false;
        ShowCursor(false);
    } else {
        MagnifyAt(MagnifierX, MagnifierY, MagnifierHalf);
    }
    MagnifyAt(X, Y, MagnifierSourceHalf);
    MagnifierX = X;
    MagnifierY = Y;
}

void TForm1::RestoreBackground(int X, int Y, int Size) {
    EraseSource = Rect(X - 14, Y - 14, X + Size, Y + Size);
    EraseDest = EraseSource;
    Image1->Canvas()->CopyRect(EraseDest, Image3->Canvas(), EraseSource);
}

void TForm1::MagnifyAt(int X, int Y, int Half) {
    EraseSource = Rect(X - Half, Y - Half, X + Half, Y + Half);
    EraseDest = Rect(X - MagnifierHalf, Y - MagnifierHalf, X + MagnifierHalf, Y + MagnifierHalf);
    Image1->Canvas()->CopyRect(EraseDest, Image2->Canvas(), EraseSource);
}

void TForm1::ChooseShapeTool(unsigned char tool) {
    Tool = tool;
    Image1->SetCursor(crCross);
}

void TForm1::N1Click(TObject*) { ChooseShapeTool(0); }
void TForm1::N2Click(TObject*) { ChooseShapeTool(1); }
void TForm1::N3Click(TObject*) { ChooseShapeTool(2); }
void TForm1::N4Click(TObject*) { ChooseShapeTool(3); }

void TForm1::N1DrawItem(TObject*, TCanvas* ACanvas, TRect ARect, bool) { DrawToolMenuItem(ACanvas, ARect, kToolMenuItems[0]); }
void TForm1::N2DrawItem(TObject*, TCanvas* ACanvas, TRect ARect, bool) { DrawToolMenuItem(ACanvas, ARect, kToolMenuItems[1]); }
void TForm1::N3DrawItem(TObject*, TCanvas* ACanvas, TRect ARect, bool) { DrawToolMenuItem(ACanvas, ARect, kToolMenuItems[2]); }
void TForm1::N4DrawItem(TObject*, TCanvas* ACanvas, TRect ARect, bool) { DrawToolMenuItem(ACanvas, ARect, kToolMenuItems[3]); }

void TForm1::Panel3Click(TObject*) {
    // The dialog opens on its own last colour, not on the swatch's.
    if (ColorDialog1->Execute()) {
        Panel3->SetColor(ColorDialog1->Color());
        Image1->Canvas()->Pen()->SetColor(Panel3->Color());
    }
}

void TForm1::Edit1Change(TObject*) { Image1->Canvas()->Pen()->SetWidth(StrToInt(Edit1->Text())); }

void TForm1::SpeedButton2Click(TObject*) {
    Tool = 5;
    Image1->SetCursor(crHandPoint);
}

void TForm1::SpeedButton3Click(TObject*) {
    Tool = 4;
    Image1->SetCursor(crHandPoint);
}

void TForm1::ComboBox1Change(TObject*) {
    // Only an exact item applies; any other typed text leaves the preset in force.
    if (const SizePreset* p = FindSizePreset(ComboBox1->Text())) {
        MagnifierSourceHalf = p->magnifierSourceHalf;
        MagnifierHalf = p->magnifierHalf;
        EraserSize = p->eraserSize;
        EraserW = p->eraserW;
        EraserH = p->eraserH;
    }
}
