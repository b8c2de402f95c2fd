"form"
"N"
"2=3"
"end"
