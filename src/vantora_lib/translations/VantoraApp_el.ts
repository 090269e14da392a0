<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>InspectorGadget</name>
    <message>
        <source>Hard Sized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autosized</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocalculate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add/Remove Extensible Groups</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
