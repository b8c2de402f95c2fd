"form"
"VOL"
"3*4*5"
"end"
