object aboutfrm: Taboutfrm
  Left = 300
  Top = 200
  Width = 384
  Height = 247
  BorderIcons = [biSystemMenu, biMinimize]
  Caption = '关于帮助'
  Color = clBtnFace
  Constraints.MaxHeight = 250
  Constraints.MaxWidth = 388
  Font.Charset = 134
  Font.Color = clWindowText
  Font.Height = -16
  Font.Name = '宋体'
  Position = poDesktopCenter
  OnClose = FormClose
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 376
    Height = 220
    Align = alClient
    Caption = ''
    object Memo1: TMemo
      Left = 1
      Top = 1
      Width = 374
      Height = 218
      Align = alClient
      Color = clInfoBk
      Font.Charset = 134
      Font.Color = clNavy
      Font.Height = -14
      Font.Name = '宋体'
      Lines.Strings = (
        '                 《Inkvara》使用说明'
        '  1.第一次使用要注意各按钮的提示信息。主窗体可以调整'
        '画笔的颜色和宽度，还可调用画图工具和截屏。'
        '  2.进入屏写窗体之后，画图全用左键。直线，矩形等可以'
        '在右键菜单里找到。'
        '  3.橡皮和放大镜按下左键方可使用，双击屏幕可以在双击'
        '的位置写字符，按“Enter”键结束。'
        '  4.能够截各种图形，比如倒立，反转等。')
      ReadOnly = False
      ScrollBars = ssNone
      WordWrap = True
    end
  end
end
