object Form1: TForm1
  Left = 299
  Top = 114
  Width = 662
  Height = 618
  Caption = 'Треугольник Серпинского'
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnActivate = SpeedButton1Click
  PixelsPerInch = 96
  TextHeight = 13
  object Image1: TImage
    Left = 0
    Top = 0
    Width = 653
    Height = 555
  end
  object SpeedButton1: TSpeedButton
    Left = 452
    Top = 558
    Width = 127
    Height = 22
    Caption = 'Нарисовать'
    OnClick = SpeedButton1Click
  end
  object SpinEdit1: TSpinEdit
    Left = 328
    Top = 556
    Width = 115
    Height = 22
    MaxValue = 0
    MinValue = 0
    Value = 1
    TabOrder = 0
    OnChange = SpeedButton1Click
  end
end
