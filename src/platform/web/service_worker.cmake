# Writes the page's service worker with the files it keeps and the version of the build:
# a digest of every one of them, so that any change to one makes a new worker and a new
# cache.
# cmake -DTEMPLATE=zar-sw.js -DOUT=DIR/zar-sw.js -DDIR=DIR -DFILES="a;b" -P service_worker.cmake
set(contents "")
set(names "")
foreach(file ${FILES})
  file(SHA256 ${DIR}/${file} digest)
  string(APPEND contents "${file} ${digest}\n")
  list(APPEND names "'${file}'")
endforeach()
list(JOIN names ", " ZAR_PAGE_FILES)
string(SHA256 version "${contents}")
string(SUBSTRING ${version} 0 16 ZAR_PAGE_VERSION)
configure_file(${TEMPLATE} ${OUT} @ONLY)
