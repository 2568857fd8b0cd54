object a: TA
  object b: TB
    Items = ('x'
