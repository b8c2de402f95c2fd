"form"
"end"
