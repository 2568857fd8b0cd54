object a: TA
  Left = 2147483648
end
