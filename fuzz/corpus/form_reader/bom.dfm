object a: TA
  Caption = 'x'
end
