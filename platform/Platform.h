#pragma once
// Everything the windows are written against.

#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ActnList.h"
#include "platform/Graphics.h"
#include "platform/Menus.h"
#include "platform/StdCtrls.h"
#include "platform/SysUtils.h"
#include "platform/TApplication.h"
#include "platform/TBitmap.h"
#include "platform/TCanvas.h"
#include "platform/TForm.h"
#include "platform/TJPEGImage.h"
#include "platform/TPicture.h"
#include "platform/Types.h"
#include "platform/Windows.h"
