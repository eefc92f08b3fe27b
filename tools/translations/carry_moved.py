#!/usr/bin/python3
# Re-collect translations/xantira_en.ts after code with tr() moved to another
# context: each message that comes out unfinished takes the translation that
# the same source had before in any context; then lupdate drops what vanished.
# Run from the project root after texts moved, then fill in what it lists.
import subprocess
import xml.etree.ElementTree as ET
LUPDATE='/usr/lib/qt6/bin/lupdate'
TS='translations/xantira_en.ts'
folders=['app','numerals','practice','rows','web/core']
base=[LUPDATE,'-silent','-I','.','-tr-function-alias','translate+=Translated','-locations','none']
def finished(root):
    known={}
    for m in root.iter('message'):
        t=m.find('translation')
        if t is not None and t.get('type') in (None,'vanished','obsolete') and (t.text or ''):
            known.setdefault(m.findtext('source'),t.text)
    return known
before=finished(ET.parse(TS).getroot())
subprocess.run(base+folders+['-ts',TS],check=True)
tree=ET.parse(TS); root=tree.getroot()
before.update({k:v for k,v in finished(root).items() if k not in before})
carried=0; left=[]
for ctx in root.iter('context'):
    for m in ctx.iter('message'):
        t=m.find('translation')
        if t is not None and t.get('type')=='unfinished':
            src=m.findtext('source')
            if src in before:
                t.text=before[src]; del t.attrib['type']; carried+=1
            else:
                left.append(ctx.findtext('name')+': '+src)
tree.write(TS,encoding='utf-8',xml_declaration=True)
subprocess.run(base+['-no-obsolete']+folders+['-ts',TS],check=True)
print('carried',carried)
for l in left: print('still unfinished:',l)
