// The screen pen's region snapshot: a band dragged over the picture, copied into a viewer that
// zooms in 10-pixel steps and saves as BMP, JPEG or ".ico".

#include "launcher/SavingRule.h"
#include "screenpen/Unit1.h"

void TForm1::SpeedButton7Click(TObject*) {
    Tool = 6;
    Image1->SetCursor(crCross);
}

void TForm1::SnapshotMove(int X, int Y) {
    Image1->SetCursor(crCross);
    TCanvas* canvas = Image1->Canvas();
    canvas->Pen()->SetMode(pmNotXor);
    canvas->Pen()->SetWidth(1);
    canvas->Pen()->SetColor(clBlack);
    canvas->Brush()->SetStyle(bsClear);
    // Drawn a second time, the previous band inverts back to the picture.
    canvas->Rectangle(StartX, StartY, LastX, LastY);
    canvas->Rectangle(StartX, StartY, X, Y);
    LastX = X;
    LastY = Y;
}

void TForm1::TakeSnapshot(int X, int Y) {
    LastX = X;
    LastY = Y;
    // The source stays inside the band's outline; a leftward or upward drag reverses its corners,
    // which mirrors or flips the copy.
    const int dx = StartX < LastX ? 1 : -2;
    const int w = StartX < LastX ? LastX - StartX : StartX - LastX;
    const int dy = StartY < LastY ? 1 : -2;
    const int h = StartY < LastY ? LastY - StartY : StartY - LastY;
    Panel1->SetVisible(w != 0 && h != 0);
    Image4->Picture()->SetBitmap(nullptr);
    Image4->Canvas()->CopyRect(Rect(0, 0, w, h), Image1->Canvas(),
                               Rect(StartX + dx, StartY + dy, LastX - dx, LastY - dy));
    Image1->Canvas()->Rectangle(StartX, StartY, LastX, LastY);
}

void TForm1::SpeedButton1Click(TObject*) {
    Image4->SetWidth(Image4->Width() + 10);
    Image4->SetHeight(Image4->Height() + 10);
}

void TForm1::SpeedButton8Click(TObject*) {
    Image4->SetWidth(Image4->Width() - 10);
    Image4->SetHeight(Image4->Height() - 10);
}

void TForm1::SpeedButton11Click(TObject*) { Panel1->Hide(); }

void TForm1::SpeedButton9Click(TObject*) {
    SavePictureDialog1->SetFilter("*.bmp|*.bmp|*.jpg|*.jpg|*.ico|*.ico");
    if (!SavePictureDialog1->Execute()) return;
    const std::string name = SavePictureDialog1->FileName();
    switch (SavePictureDialog1->FilterIndex()) {
        case 1: SavePicture(Image4->Picture(), name, SavedFormat::Bmp); break;
        case 2: SavePicture(Image4->Picture(), name, SavedFormat::Jpeg); break;
        // The picture's own graphic is the bitmap: BMP data under the ".ico" name.
        case 3: SavePicture(Image4->Picture(), name, SavedFormat::BmpAsIco); break;
        default: break;
    }
}
