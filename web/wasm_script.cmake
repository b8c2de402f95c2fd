# Writes the program's .wasm (WASM) as a script (OUT) that hands its bytes to the loader, for a
# page opened from disk, where the browser does not let the page read the file beside it.
execute_process(COMMAND base64 -w0 ${WASM} OUTPUT_VARIABLE encoded RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "cannot encode ${WASM}")
endif()
file(WRITE ${OUT} "var Module = {wasmBinary: Uint8Array.from(atob(\"${encoded}\"), "
                  "function (c) { return c.charCodeAt(0); })};\n")
