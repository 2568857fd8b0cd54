#pragma once
// The screen pen: a frozen full-screen picture of the screen that the presenter draws on.

#include <memory>

#include "platform/Platform.h"

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* owner);

    TImage* Image1 = nullptr;
    TImage* Image2 = nullptr;
    TImage* Image3 = nullptr;
    TShape* Shape1 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel3 = nullptr;
    TEdit* Edit1 = nullptr;
    TUpDown* UpDown1 = nullptr;
    TComboBox* ComboBox1 = nullptr;
    TSpeedButton* SpeedButton2 = nullptr;
    TSpeedButton* SpeedButton3 = nullptr;
    TSpeedButton* SpeedButton4 = nullptr;
    TSpeedButton* SpeedButton7 = nullptr;
    TSpeedButton* SpeedButton6 = nullptr;
    TColorDialog* ColorDialog1 = nullptr;
    TTimer* Timer1 = nullptr;

    void FormCreate(TObject* Sender);
    void FormShow(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void SpeedButton4Click(TObject* Sender);
    void SpeedButton6Click(TObject* Sender);

    // The kept second grab: the screen at opening, which refresh puts back.
    TBitmap* RefreshPicture() const { return RefreshBitmap.get(); }

protected:
    void Bind(TFormBinder& b) override;

private:
    std::unique_ptr<TBitmap> ScreenBitmap;
    std::unique_ptr<TBitmap> RefreshBitmap;
    int StartX = 0;
    int LastX = 0;
    int StartY = 0;
    int LastY = 0;
    TRect EraseDest{};
    TRect EraseSource{};
    int MagnifierX = 0;
    int MagnifierY = 0;
    int EraserX = 0;
    int EraserY = 0;
    bool CursorShown = false;
    bool Drawing = false;
    TPoint Origin{};
    TPoint MovePt{};
    unsigned char Tool = 0;
};

extern TWeak<TForm1> Form1;
extern int MagnifierSourceHalf;
extern int MagnifierHalf;
extern int EraserW;
extern int EraserH;
extern int EraserSize;
extern TPoint TextOrigin;
