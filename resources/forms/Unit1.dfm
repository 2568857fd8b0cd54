object Form1: TForm1
  Left = 168
  Top = 443
  BorderStyle = bsNone
  Caption = 'Form1'
  ClientHeight = 504
  ClientWidth = 925
  Color = clBtnFace
  Font.Charset = 134
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = '宋体'
  OnClose = FormClose
  OnCreate = FormCreate
  OnShow = FormShow
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 925
    Height = 504
    Align = alClient
    Cursor = crCross
    PopupMenu = PopupMenu1
    OnMouseDown = Image1MouseDown
    OnMouseMove = Image1MouseMove
    OnMouseUp = Image1MouseUp
  end
  object Image2: TImage
    Left = 32
    Top = 16
    Width = 105
    Height = 105
    Visible = False
  end
  object Image3: TImage
    Left = 88
    Top = 200
    Width = 105
    Height = 105
    Visible = False
  end
  object Shape1: TShape
    Left = 472
    Top = 96
    Width = 3
    Height = 32
    Pen.Color = clRed
    Pen.Width = 2
    Visible = False
  end
  object Panel2: TPanel
    Left = 561
    Top = 0
    Width = 300
    Height = 38
    BevelInner = bvLowered
    BevelWidth = 2
    Caption = ''
    object Panel3: TPanel
      Left = 5
      Top = 5
      Width = 32
      Height = 28
      Hint = '画笔颜色'
      BevelInner = bvLowered
      BevelWidth = 2
      Caption = ''
      Color = clRed
      ParentShowHint = False
      ShowHint = True
      OnClick = Panel3Click
    end
    object Edit1: TEdit
      Left = 40
      Top = 8
      Width = 22
      Height = 24
      Hint = '画笔宽'
      Color = clInfoBk
      Font.Charset = 134
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = '宋体'
      ParentShowHint = False
      ReadOnly = True
      ShowHint = True
      Text = '1'
      OnChange = Edit1Change
    end
    object UpDown1: TUpDown
      Left = 62
      Top = 8
      Width = 16
      Height = 24
      Associate = Edit1
      Min = 0
      Max = 100
      Position = 1
    end
    object ComboBox1: TComboBox
      Left = 77
      Top = 8
      Width = 55
      Height = 24
      Hint = '橡皮和放大镜大小'
      Style = csDropDown
      Color = clInfoBk
      Font.Charset = 134
      Font.Color = clNavy
      Font.Height = -16
      Font.Name = '宋体'
      ItemHeight = 16
      Items.Strings = (
        '小号'
        '中号'
        '大号')
      ParentShowHint = False
      ShowHint = True
      Text = '中号'
      ItemIndex = 1
      OnChange = ComboBox1Change
    end
    object SpeedButton2: TSpeedButton
      Left = 133
      Top = 6
      Width = 32
      Height = 27
      Hint = '橡皮'
      Glyph.Theme = 'draw-eraser'
      Glyph.File = 'eraser'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton2Click
    end
    object SpeedButton3: TSpeedButton
      Left = 165
      Top = 6
      Width = 32
      Height = 27
      Hint = '放大镜'
      Glyph.Theme = 'zoom-in'
      Glyph.File = 'magnifier'
      Glyph.DisabledFile = 'magnifier-disabled'
      NumGlyphs = 2
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton3Click
    end
    object SpeedButton4: TSpeedButton
      Left = 198
      Top = 6
      Width = 32
      Height = 27
      Hint = '刷新屏幕'
      Glyph.Theme = 'view-refresh'
      Glyph.File = 'refresh'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton4Click
    end
    object SpeedButton7: TSpeedButton
      Left = 231
      Top = 6
      Width = 32
      Height = 27
      Hint = '截图'
      Glyph.Theme = 'transform-crop'
      Glyph.File = 'snapshot'
      ParentShowHint = False
      ShowHint = True
    end
    object SpeedButton6: TSpeedButton
      Left = 263
      Top = 6
      Width = 32
      Height = 27
      Hint = '退出'
      Glyph.Theme = 'system-log-out'
      Glyph.File = 'quit-pen'
      ParentShowHint = False
      ShowHint = True
      OnClick = SpeedButton6Click
    end
  end
  object ColorDialog1: TColorDialog
  end
  object PopupMenu1: TPopupMenu
    OwnerDraw = True
    object N1: TMenuItem
      Caption = '笔写'
      OnClick = N1Click
      OnDrawItem = N1DrawItem
    end
    object N2: TMenuItem
      Caption = '直线'
      OnClick = N2Click
      OnDrawItem = N2DrawItem
    end
    object N3: TMenuItem
      Caption = '矩形'
      OnClick = N3Click
      OnDrawItem = N3DrawItem
    end
    object N4: TMenuItem
      Caption = '椭圆'
      OnClick = N4Click
      OnDrawItem = N4DrawItem
    end
  end
  object Timer1: TTimer
    Enabled = False
    Interval = 500
  end
end
